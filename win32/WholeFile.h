// SPDX-License-Identifier: MIT
#pragma once

#include <string>
#include <windows.h>

// A file handle, closed with the object.
class FileHandle {
public:
    explicit FileHandle(HANDLE handle) : handle_(handle) {}
    ~FileHandle() {
        if (Valid()) {
            CloseHandle(handle_);
        }
    }
    FileHandle(const FileHandle&) = delete;
    FileHandle& operator=(const FileHandle&) = delete;

    bool Valid() const { return handle_ != INVALID_HANDLE_VALUE; }
    HANDLE Get() const { return handle_; }
    // Closes the file now; false (with the last error set) when that failed.
    bool Close() {
        const bool closed = CloseHandle(handle_) != FALSE;
        handle_ = INVALID_HANDLE_VALUE;
        return closed;
    }

private:
    HANDLE handle_;
};

// What WriteFileWhole says of a read-only file, which it leaves as it is.
inline constexpr const char* kReadOnlyFile = "Файл только для чтения";

// Makes `bytes` the whole file at `path`: a new file beside it, flushed to the disk, then
// moved over the old one, so a crash or a power cut leaves either the old file or the
// new one, never half of one. The new file is named `<path>.~<n>.tmp` with the first n
// that no file has, made only if none is there, so no other file is ever written over,
// and it is removed when the write fails. A read-only file is refused. What went wrong,
// or nothing.
std::string WriteFileWhole(const std::wstring& path, const std::string& bytes);
