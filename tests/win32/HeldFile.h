// SPDX-License-Identifier: MIT
#pragma once

#include <string>
#include <thread>
#include <windows.h>

// Another program (a virus scanner, a backup tool) holds the file open with no sharing
// for as long as `heldMs`, from before the program reads it.
class HeldFile {
public:
    HeldFile(const std::wstring& path, DWORD heldMs)
        : file_(CreateFileW(path.c_str(), GENERIC_READ, 0, nullptr, OPEN_EXISTING,
                            FILE_ATTRIBUTE_NORMAL, nullptr)),
          letGo_(CreateEventW(nullptr, TRUE, FALSE, nullptr)), holder_([this, heldMs] {
              WaitForSingleObject(letGo_, heldMs);
              LetGo();
          }) {}
    ~HeldFile() {
        LetGo();
        holder_.join();
        CloseHandle(letGo_);
    }
    HeldFile(const HeldFile&) = delete;
    HeldFile& operator=(const HeldFile&) = delete;

    bool Held() const { return file_ != INVALID_HANDLE_VALUE; }
    // The file is free when this returns.
    void LetGo() {
        SetEvent(letGo_);
        if (HANDLE file = InterlockedExchangePointer(&file_, INVALID_HANDLE_VALUE);
            file != INVALID_HANDLE_VALUE) {
            CloseHandle(file);
        }
    }

private:
    HANDLE file_;
    HANDLE letGo_;
    std::thread holder_;
};
