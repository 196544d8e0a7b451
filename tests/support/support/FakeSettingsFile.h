// SPDX-License-Identifier: MIT
#pragma once

#include "trainer/memory/SettingsFile.h"

#include <map>
#include <optional>
#include <string>

namespace trainer::sim {

// A settings file in memory that can be told to fail. What Save writes is what Read
// gives from then on.
class FakeSettingsFile : public SettingsFile {
public:
    std::optional<std::string> Read(const std::string& key) const override {
        const auto found = stored.find(key);
        return found == stored.end() ? std::nullopt : std::optional(found->second);
    }
    void Write(const std::string& key, const std::string& text) override { pending[key] = text; }
    std::string ShownPath() const override { return "C:\\cure-trainer.ini"; }
    std::string ReadProblem() const override { return readProblem; }
    std::string Save() override {
        ++saves;
        if (!saveProblem.empty()) {
            return saveProblem;
        }
        stored = pending;
        return {};
    }

    std::map<std::string, std::string> stored;
    std::map<std::string, std::string> pending;
    std::string readProblem;
    std::string saveProblem;
    int saves = 0;
};

} // namespace trainer::sim
