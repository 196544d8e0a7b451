// SPDX-License-Identifier: MIT
#pragma once

#include <optional>
#include <string>

namespace trainer {

// The settings file as keys and texts ("Settings/MobCast" = "6.0"), as the remembered
// state reads and writes it; SettingsValues holds them as the engine's own INI text
// has them. A key is a group and a name joined by '/'.
class KeyValueStore {
public:
    virtual ~KeyValueStore() = default;

    // The text stored under `key`; nothing when the key is not there or the file
    // could not be read.
    virtual std::optional<std::string> Read(const std::string& key) const = 0;
    virtual void Write(const std::string& key, const std::string& text) = 0;
};

} // namespace trainer
