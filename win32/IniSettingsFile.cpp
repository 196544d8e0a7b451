// SPDX-License-Identifier: MIT
#include "win32/IniSettingsFile.h"

#include "win32/SystemErrorText.h"
#include "win32/Utf16.h"
#include "win32/WholeFile.h"

#include <windows.h>

namespace {

// Reads, sets aside and rewrites one settings file through Win32 calls, turning their error codes
// into the outcomes a caller tells apart. A folder at the path, an absent file and a file in use
// each get their own outcome, and only the remaining failures carry the system's text. Writing
// makes the file's folder first, then hands the text to WriteFileWhole.
std::string LastErrorText() {
    return SystemErrorText(GetLastError());
}

// Cuts at the last separator of either kind: `C:\a\b.ini` gives `C:\a`. A bare file name gives an
// empty string, for which WriteWhole makes no folder.
std::wstring FolderOf(const std::wstring& path) {
    const std::size_t slash = path.find_last_of(L"\\/");
    return slash == std::wstring::npos ? std::wstring() : path.substr(0, slash);
}

} // namespace

IniSettingsFile::IniSettingsFile(std::wstring path) : path_(std::move(path)) {}

std::string IniSettingsFile::ShownPath() const {
    return Narrow(path_);
}

trainer::FileRead IniSettingsFile::ReadAtMost(std::size_t limit) {
    using Outcome = trainer::FileRead::Outcome;
    // Asked before opening, because CreateFileW refuses a folder with an access error, which would
    // come out as Failed.
    const DWORD attributes = GetFileAttributesW(path_.c_str());
    if (attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY) != 0) {
        return {Outcome::Folder, {}, {}};
    }
    // Sharing reads, writes and deletes lets this open succeed while another program has the file
    // open for writing, if that program shares reading.
    const FileHandle file(CreateFileW(path_.c_str(), GENERIC_READ,
                                      FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                                      nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr));
    const auto failed = [](DWORD error) {
        const bool busy = error == ERROR_SHARING_VIOLATION || error == ERROR_LOCK_VIOLATION;
        return trainer::FileRead{
            busy ? Outcome::Busy : Outcome::Failed, {}, SystemErrorText(error)};
    };
    if (!file.Valid()) {
        const DWORD error = GetLastError();
        if (error == ERROR_FILE_NOT_FOUND || error == ERROR_PATH_NOT_FOUND) {
            return {Outcome::Missing, {}, {}};
        }
        return failed(error);
    }
    std::string bytes(limit, '\0');
    std::size_t got = 0;
    // ReadFile may give fewer bytes than asked, so it is called until `limit` is reached or a
    // successful read of 0 bytes marks the file's end. A result of exactly `limit` bytes may be
    // just the beginning of a longer file.
    while (got < limit) {
        DWORD read = 0;
        if (ReadFile(file.Get(), bytes.data() + got, static_cast<DWORD>(limit - got), &read,
                     nullptr) == FALSE) {
            return failed(GetLastError());
        }
        if (read == 0) {
            break;
        }
        got += read;
    }
    bytes.resize(got);
    return {Outcome::Read, std::move(bytes), {}};
}

trainer::MoveAside IniSettingsFile::MoveAsideTo(const std::string& suffix, std::string& problem) {
    // Without MOVEFILE_REPLACE_EXISTING: an earlier kept file stays as it is.
    if (MoveFileExW(path_.c_str(), (path_ + Widen(suffix)).c_str(), MOVEFILE_WRITE_THROUGH) !=
        FALSE) {
        return trainer::MoveAside::Moved;
    }
    const DWORD error = GetLastError();
    if (error == ERROR_ALREADY_EXISTS || error == ERROR_FILE_EXISTS) {
        return trainer::MoveAside::NameTaken;
    }
    if (error == ERROR_FILE_NOT_FOUND || error == ERROR_PATH_NOT_FOUND) {
        return trainer::MoveAside::Gone;
    }
    // `problem` is written only for Failed; the other outcomes leave it as it came.
    problem = SystemErrorText(error);
    return trainer::MoveAside::Failed;
}

std::string IniSettingsFile::WriteWhole(const std::string& text) {
    const std::wstring folder = FolderOf(path_);
    // CreateDirectoryW makes the last level only, so a missing parent is an error here. A folder
    // that already exists is not.
    if (!folder.empty() && CreateDirectoryW(folder.c_str(), nullptr) == FALSE &&
        GetLastError() != ERROR_ALREADY_EXISTS) {
        return "cannot make the folder " + Narrow(folder) + " (" + LastErrorText() + ")";
    }
    return WriteFileWhole(path_, text);
}
