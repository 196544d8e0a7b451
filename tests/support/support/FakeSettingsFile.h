// SPDX-License-Identifier: MIT
#pragma once

#include "trainer/memory/SettingsFile.h"
#include "trainer/memory/SettingsText.h"

#include <deque>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace trainer::sim {

// A settings file in memory that can be told to fail. It holds `stored` as the program
// would have written it, unless `reads` says what each read finds instead (the last one
// repeats). What a write writes is what a read finds from then on.
class FakeSettingsFile : public SettingsFile {
public:
    std::string ShownPath() const override { return "C:\\cure-trainer.ini"; }
    std::string LineEnd() const override { return "\r\n"; }
    FileRead ReadAtMost(std::size_t limit) override {
        limits.push_back(limit);
        FileRead read{FileRead::Outcome::Missing, {}, {}};
        if (!reads.empty()) {
            read = reads.front();
            if (reads.size() > 1) {
                reads.pop_front();
            }
        } else if (!stored.empty()) {
            read = {FileRead::Outcome::Read,
                    FormatSettingsText(SettingsMap(stored.begin(), stored.end()), LineEnd()),
                    {}};
        }
        read.Bytes = read.Bytes.substr(0, limit);
        return read;
    }
    std::string WriteWhole(const std::string& text) override {
        ++saves;
        if (!saveProblem.empty()) {
            return saveProblem;
        }
        written = text;
        const SettingsMap values = ParseSettingsText(text).Values;
        stored = std::map<std::string, std::string>(values.begin(), values.end());
        reads.clear();
        return {};
    }
    MoveAside MoveAsideTo(const std::string& suffix, std::string& problem) override {
        if (taken.contains(suffix)) {
            return MoveAside::NameTaken;
        }
        if (!moveProblem.empty()) {
            problem = moveProblem;
            return MoveAside::Failed;
        }
        movedTo.push_back(suffix);
        taken.insert(suffix);
        return MoveAside::Moved;
    }

    std::map<std::string, std::string> stored;
    std::deque<FileRead> reads;
    std::string written;
    std::string saveProblem;
    std::string moveProblem;
    std::set<std::string> taken;
    std::vector<std::string> movedTo;
    std::vector<std::size_t> limits;
    int saves = 0;
};

} // namespace trainer::sim
