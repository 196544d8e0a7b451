// SPDX-License-Identifier: MIT
#include "win32/WholeFile.h"

#include "win32/SystemErrorText.h"

namespace {

std::string LastErrorText() {
    return SystemErrorText(GetLastError());
}

// Writes `bytes` to a new file at `path` and flushes it to the disk.
std::string WriteNewFile(const std::wstring& path, const std::string& bytes) {
    FileHandle file(CreateFileW(path.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS,
                                FILE_ATTRIBUTE_NORMAL, nullptr));
    if (!file.Valid()) {
        return LastErrorText();
    }
    DWORD written = 0;
    if (WriteFile(file.Get(), bytes.data(), static_cast<DWORD>(bytes.size()), &written, nullptr) ==
            FALSE ||
        written != bytes.size() || FlushFileBuffers(file.Get()) == FALSE || !file.Close()) {
        return LastErrorText();
    }
    return {};
}

} // namespace

std::string WriteFileWhole(const std::wstring& path, const std::string& bytes) {
    // Beside the old file, on the same volume, so the move below is a rename.
    const std::wstring newPath = path + L".new";
    if (std::string problem = WriteNewFile(newPath, bytes); !problem.empty()) {
        DeleteFileW(newPath.c_str());
        return problem;
    }
    if (MoveFileExW(newPath.c_str(), path.c_str(),
                    MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH) == FALSE) {
        std::string problem = LastErrorText();
        DeleteFileW(newPath.c_str());
        return problem;
    }
    return {};
}
