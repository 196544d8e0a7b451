// SPDX-License-Identifier: MIT
#pragma once

#include <optional>
#include <string>
#include <vector>

// A folder of its own under the system's temporary folder, removed with all that is in
// it (read-only files too) when the object goes.
class TemporaryFolder {
public:
    TemporaryFolder();
    ~TemporaryFolder();
    TemporaryFolder(const TemporaryFolder&) = delete;
    TemporaryFolder& operator=(const TemporaryFolder&) = delete;

    bool Made() const { return made_; }
    // The path of `name` in the folder.
    std::wstring In(const std::wstring& name) const;
    // The names of what the folder holds, sorted.
    std::vector<std::wstring> Names() const;

private:
    std::wstring path_;
    bool made_ = false;
};

// Writes `bytes` as the whole file at `path`; false when it cannot.
bool StoreFile(const std::wstring& path, const std::string& bytes);
// The file's bytes; nothing when it cannot be opened.
std::optional<std::string> StoredFile(const std::wstring& path);
