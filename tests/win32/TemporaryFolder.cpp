// SPDX-License-Identifier: MIT
#include "TemporaryFolder.h"

#include <algorithm>
#include <windows.h>

namespace {

// Gives a test its own folder on disk, plus helpers that write and read whole files as raw bytes.
// The constructor makes the folder under a name unique to the process and object, and the
// destructor empties it depth first, since Windows removes only empty directories. Paths for the
// file helpers come from In, which only joins strings and creates nothing.
void RemoveTree(const std::wstring& folder) {
    WIN32_FIND_DATAW found;
    const HANDLE search = FindFirstFileW((folder + L"\\*").c_str(), &found);
    if (search != INVALID_HANDLE_VALUE) {
        do {
            const std::wstring name = found.cFileName;
            if (name == L"." || name == L"..") {
                continue;
            }
            const std::wstring path = folder + L"\\" + name;
            // DeleteFileW refuses a read-only file, so the attribute is cleared first.
            SetFileAttributesW(path.c_str(), FILE_ATTRIBUTE_NORMAL);
            if ((found.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) != 0) {
                RemoveTree(path);
            } else {
                DeleteFileW(path.c_str());
            }
        } while (FindNextFileW(search, &found) != FALSE);
        // Closed before the removal below: an open search handle would keep the folder in use.
        FindClose(search);
    }
    RemoveDirectoryW(folder.c_str());
}

} // namespace

TemporaryFolder::TemporaryFolder() {
    wchar_t temp[MAX_PATH];
    if (GetTempPathW(MAX_PATH, temp) == 0) {
        return;
    }
    // Counts across all objects, so in process 812 the first two folders end in -812-1 and -812-2.
    static int made = 0;
    path_ = std::wstring(temp) + L"cure-trainer-test-" + std::to_wstring(GetCurrentProcessId()) +
            L"-" + std::to_wstring(++made);
    // False also when the name already exists, so the destructor leaves alone a folder this object
    // did not create.
    made_ = CreateDirectoryW(path_.c_str(), nullptr) != FALSE;
}

TemporaryFolder::~TemporaryFolder() {
    if (made_) {
        RemoveTree(path_);
    }
}

std::wstring TemporaryFolder::In(const std::wstring& name) const {
    return path_ + L"\\" + name;
}

std::vector<std::wstring> TemporaryFolder::Names() const {
    std::vector<std::wstring> names;
    WIN32_FIND_DATAW found;
    const HANDLE search = FindFirstFileW((path_ + L"\\*").c_str(), &found);
    if (search != INVALID_HANDLE_VALUE) {
        do {
            const std::wstring name = found.cFileName;
            if (name != L"." && name != L"..") {
                names.push_back(name);
            }
        } while (FindNextFileW(search, &found) != FALSE);
        FindClose(search);
    }
    // The search order depends on the file system; sorting lets tests compare whole lists.
    std::sort(names.begin(), names.end());
    return names;
}

bool StoreFile(const std::wstring& path, const std::string& bytes) {
    const HANDLE file = CreateFileW(path.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS,
                                    FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file == INVALID_HANDLE_VALUE) {
        return false;
    }
    DWORD written = 0;
    // A short write counts as failure too.
    const bool whole = WriteFile(file, bytes.data(), static_cast<DWORD>(bytes.size()), &written,
                                 nullptr) != FALSE &&
                       written == bytes.size();
    CloseHandle(file);
    return whole;
}

std::optional<std::string> StoredFile(const std::wstring& path) {
    const HANDLE file = CreateFileW(path.c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr,
                                    OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file == INVALID_HANDLE_VALUE) {
        return std::nullopt;
    }
    std::string bytes(static_cast<std::size_t>(GetFileSize(file, nullptr)), '\0');
    DWORD read = 0;
    ReadFile(file, bytes.data(), static_cast<DWORD>(bytes.size()), &read, nullptr);
    CloseHandle(file);
    // Cuts the buffer to what was really read; a failed read leaves it empty.
    bytes.resize(read);
    return bytes;
}
