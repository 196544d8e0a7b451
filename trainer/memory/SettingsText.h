// SPDX-License-Identifier: MIT
#pragma once

#include "trainer/memory/KeyValueStore.h"

#include <cstddef>
#include <map>
#include <string>
#include <string_view>

namespace trainer {

// The program's settings file as text, read and written by the engine, so both programs
// take the same file the same way: an INI file of groups ("[Settings]") and "name=value"
// lines, blank lines and comments (';' or '#'); names found case-blind, as Windows' own
// profile functions do. A frontend only moves the bytes.

// The most a frontend reads of the file. The program writes about 300 bytes: a file many
// times that size is not its file, and reading it whole would cost the start-up time and
// the memory of it.
inline constexpr std::size_t kLargestSettingsFile = 64 * 1024;

// Orders names case-blind (ASCII): "settings/pause" is "Settings/Pause".
struct CaseBlindLess {
    using is_transparent = void;
    bool operator()(std::string_view left, std::string_view right) const;
};

using SettingsMap = std::map<std::string, std::string, CaseBlindLess>;

// What the file's bytes say. The text may start with a UTF-8 or a UTF-16 byte order mark
// (Notepad's "Unicode"); without one it is UTF-8 or plain ASCII.
struct SettingsText {
    // The values by "Group/Name", the first of a name that appears twice.
    SettingsMap Values;
    // Lines that are none of the above: garbage, or a file that is not this program's.
    int LinesNotUnderstood = 0;
    // The bytes ran past kLargestSettingsFile; only the lines wholly before it are read.
    bool Cut = false;
    // The lines read, as UTF-8 whatever their encoding was, for a rewrite to keep.
    std::string Text;
};

// `bytes` as a frontend read them: at most kLargestSettingsFile + 1 of the file's bytes,
// so that a larger file shows.
SettingsText ParseSettingsText(std::string_view bytes);

// The file's text for `values` ("Group/Name" → text), grouped, each line ended with
// `lineEnd`. The names and values are the program's own and need no quoting.
std::string FormatSettingsText(const SettingsMap& values, std::string_view lineEnd);

// `text` (SettingsText::Text) with each of `changes` ("Group/Name" → text) in it: the
// first line of that name in that group takes the new value, a name not there yet goes
// after its group's last line, a group not there yet at the end. Every other line (the
// user's comments, values of names the program does not know, a group another version
// wrote) stays as it was; the lines are ended with `lineEnd`.
std::string UpdatedSettingsText(std::string_view text, const SettingsMap& changes,
                                std::string_view lineEnd);

// The read values as a store the remembered state is read from and written to.
class SettingsValues final : public KeyValueStore {
public:
    SettingsValues() = default;
    explicit SettingsValues(SettingsMap values);

    std::optional<std::string> Read(const std::string& key) const override;
    void Write(const std::string& key, const std::string& text) override;

    const SettingsMap& All() const { return values_; }

private:
    SettingsMap values_;
};

} // namespace trainer
