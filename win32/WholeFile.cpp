// SPDX-License-Identifier: MIT
#include "win32/WholeFile.h"

#include "win32/SystemErrorText.h"

namespace {

// Enough for a folder the user fills with files of these names; past it, something
// else is wrong.
constexpr int kTemporaryNames = 100;

std::string LastErrorText() {
    return SystemErrorText(GetLastError());
}

std::string WriteAndFlush(FileHandle& file, const std::string& bytes) {
    DWORD written = 0;
    if (WriteFile(file.Get(), bytes.data(), static_cast<DWORD>(bytes.size()), &written, nullptr) ==
            FALSE ||
        written != bytes.size() || FlushFileBuffers(file.Get()) == FALSE || !file.Close()) {
        return LastErrorText();
    }
    return {};
}

// Makes a file beside `path` under a name no file had, for this program alone to write
// and remove: `newPath` is its name, empty when none could be made.
std::string MakeTemporaryFile(const std::wstring& path, std::wstring& newPath,
                              const std::string& bytes) {
    for (int n = 1; n <= kTemporaryNames; ++n) {
        newPath = path + L".~" + std::to_wstring(n) + L".tmp";
        FileHandle file(CreateFileW(newPath.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW,
                                    FILE_ATTRIBUTE_NORMAL, nullptr));
        if (file.Valid()) {
            return WriteAndFlush(file, bytes);
        }
        const DWORD error = GetLastError();
        if (error != ERROR_FILE_EXISTS && error != ERROR_ALREADY_EXISTS) {
            newPath.clear();
            return SystemErrorText(error);
        }
    }
    newPath.clear();
    return "Рядом с файлом заняты все имена для временного файла";
}

} // namespace

std::string WriteFileWhole(const std::wstring& path, const std::string& bytes) {
    // Windows refuses to move a file over a read-only one, which says its owner wants it
    // left as it is; Wine would replace it. Asked first, so both leave it.
    const DWORD attributes = GetFileAttributesW(path.c_str());
    if (attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_READONLY) != 0) {
        return kReadOnlyFile;
    }
    // Beside the old file, on the same volume, so the move below is a rename.
    std::wstring newPath;
    std::string problem = MakeTemporaryFile(path, newPath, bytes);
    if (problem.empty() &&
        MoveFileExW(newPath.c_str(), path.c_str(),
                    MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH) == FALSE) {
        problem = LastErrorText();
    }
    if (!problem.empty() && !newPath.empty()) {
        DeleteFileW(newPath.c_str());
    }
    return problem;
}
