// SPDX-License-Identifier: MIT
#include "win32/SystemErrorText.h"

#include "win32/Utf16.h"

// Turns a Windows error code into UTF-8 text: the system allocates the message, which is copied,
// freed and stripped of trailing line breaks, spaces and full stops. If nothing is left, the
// result is "error " and the number.
std::string SystemErrorText(DWORD code) {
    wchar_t* text = nullptr;
    const DWORD length = FormatMessageW(
        FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS,
        nullptr, code, 0, reinterpret_cast<wchar_t*>(&text), 0, nullptr);
    std::wstring words(text != nullptr ? text : L"", length);
    LocalFree(text);
    while (!words.empty() && (words.back() == L'\n' || words.back() == L'\r' ||
                              words.back() == L' ' || words.back() == L'.')) {
        words.pop_back();
    }
    if (words.empty()) {
        return "error " + std::to_string(code);
    }
    return Narrow(words);
}
