// SPDX-License-Identifier: MIT
#include "win32/IniSettingsFile.h"

#include "win32/SystemErrorText.h"
#include "win32/Utf16.h"
#include "win32/WholeFile.h"

#include <windows.h>

namespace {

// What the profile API hands back for a key that is not there: a private-use character,
// which no value the program writes holds and the file's code page cannot make.
constexpr wchar_t kMissing[] = L"\uE000";
// A value longer than this is cut here; no value the program writes comes near it, and
// the cut one still fails its rule (it ends in "...").
constexpr DWORD kLongestValue = 1 << 16;

std::string LastErrorText() {
    return SystemErrorText(GetLastError());
}

std::wstring FolderOf(const std::wstring& path) {
    const std::size_t slash = path.find_last_of(L"\\/");
    return slash == std::wstring::npos ? std::wstring() : path.substr(0, slash);
}

// The file's text: the keys are the program's own (group/name, digits in the values),
// so they need none of the quoting a free text would.
std::string IniText(const std::map<std::string, std::string>& values) {
    std::string text;
    std::string group;
    for (const auto& [key, value] : values) {
        const std::size_t slash = key.find('/');
        const std::string keyGroup = key.substr(0, slash);
        if (keyGroup != group) {
            text += (group.empty() ? "[" : "\r\n[") + keyGroup + "]\r\n";
            group = keyGroup;
        }
        text += key.substr(slash + 1) + '=' + value + "\r\n";
    }
    return text;
}

} // namespace

IniSettingsFile::IniSettingsFile(std::wstring path) : path_(std::move(path)) {}

std::optional<std::string> IniSettingsFile::Read(const std::string& key) const {
    const std::size_t slash = key.find('/');
    const std::wstring group = Widen(key.substr(0, slash));
    const std::wstring name = Widen(slash == std::string::npos ? "" : key.substr(slash + 1));
    std::wstring value(64, L'\0');
    for (;;) {
        const DWORD length =
            GetPrivateProfileStringW(group.c_str(), name.c_str(), kMissing, value.data(),
                                     static_cast<DWORD>(value.size()), path_.c_str());
        // A value that filled the buffer may have been cut: read it again into a larger one.
        if (length + 1 < value.size()) {
            value.resize(length);
            break;
        }
        if (value.size() >= kLongestValue) {
            value.resize(length);
            value += L"...";
            break;
        }
        value.resize(value.size() * 2);
    }
    if (value == kMissing) {
        return std::nullopt;
    }
    return Narrow(value);
}

void IniSettingsFile::Write(const std::string& key, const std::string& text) {
    pending_[key] = text;
}

std::string IniSettingsFile::ShownPath() const {
    return Narrow(path_);
}

std::string IniSettingsFile::ReadProblem() const {
    // The profile API reads an unreadable file as an empty one and says nothing.
    const FileHandle file(CreateFileW(path_.c_str(), GENERIC_READ,
                                      FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                                      nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr));
    if (file.Valid()) {
        return {};
    }
    const DWORD error = GetLastError();
    if (error == ERROR_FILE_NOT_FOUND || error == ERROR_PATH_NOT_FOUND) {
        return {};
    }
    return "cannot be read (" + SystemErrorText(error) + ")";
}

std::string IniSettingsFile::Save() {
    // Windows refuses to move a file over a read-only one, which says the user wants
    // it left as it is; Wine would replace it. Asked first, so both leave it.
    const DWORD attributes = GetFileAttributesW(path_.c_str());
    if (attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_READONLY) != 0) {
        return SystemErrorText(ERROR_ACCESS_DENIED) + ": the file is read-only";
    }
    const std::wstring folder = FolderOf(path_);
    if (!folder.empty() && CreateDirectoryW(folder.c_str(), nullptr) == FALSE &&
        GetLastError() != ERROR_ALREADY_EXISTS) {
        return "cannot make the folder " + Narrow(folder) + " (" + LastErrorText() + ")";
    }
    return WriteFileWhole(path_, IniText(pending_));
}
