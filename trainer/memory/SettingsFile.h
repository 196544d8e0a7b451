// SPDX-License-Identifier: MIT
#pragma once

#include <cstddef>
#include <string>

namespace trainer {

// What became of reading the settings file's bytes.
struct FileRead {
    enum class Outcome {
        Missing, // no file: the first run
        Read,
        // Another program holds the file open for itself for now (a virus scanner, a
        // backup tool): worth another try in a moment.
        Busy,
        Failed,
        Folder, // a folder where the file should be: the user's, and no file to keep aside
    };
    Outcome Result = Outcome::Missing;
    std::string Bytes;
    // The system's words for why it could not be read (Busy, Failed).
    std::string Problem;
};

// What became of moving the file aside under a new name.
enum class MoveAside {
    Moved,
    NameTaken, // a file of that name is there already, left as it is
    Gone,      // there is no file to move any more
    Failed,
};

// A frontend's settings file as the engine needs it: the bytes in and out, with the
// toolkit's or the system's own file functions. What the bytes mean, and what to do when
// they cannot be read, is the engine's (SettingsText.h, StateMemory.h).
class SettingsFile {
public:
    virtual ~SettingsFile() = default;

    // The file's path as the user's system writes it.
    virtual std::string ShownPath() const = 0;
    // The line end the system's editors expect.
    virtual std::string LineEnd() const = 0;
    // At most `limit` of the file's first bytes.
    virtual FileRead ReadAtMost(std::size_t limit) = 0;
    // Writes `text` as the whole file, making its folder when it is missing, so that a
    // crash or a power cut leaves the old file or the new one, never half of one. Returns
    // why that failed, or an empty string.
    virtual std::string WriteWhole(const std::string& text) = 0;
    // Renames the file to its path followed by `suffix`, never over another file; on
    // Failed, `problem` says why.
    virtual MoveAside MoveAsideTo(const std::string& suffix, std::string& problem) = 0;
};

} // namespace trainer
