// SPDX-License-Identifier: MIT
#include "win32/ErrorBox.h"

#include "trainer/text/ExceptionMessage.h"
#include "win32/ApplicationTitle.h"
#include "win32/Utf16.h"

#include <exception>
#include <new>

namespace error_box {
namespace {

HWND owner = nullptr;
ModalHook modalHook;

bool EndsWord(wchar_t c) {
    return c == L' ' || c == L'\n' || c == L'\t';
}

// Where a long name reads well broken: after a folder's separator or a joining mark.
bool IsBreakAfter(wchar_t c) {
    return c == L'\\' || c == L'/' || c == L'-' || c == L'_';
}

} // namespace

std::string CurrentMessage() {
    try {
        throw;
    } catch (const std::bad_alloc&) {
        return "Недостаточно памяти";
    } catch (const std::exception& error) {
        return error.what();
    } catch (...) {
        return "Неизвестная ошибка";
    }
}

std::wstring BreakLongWords(std::wstring_view text) {
    std::wstring broken;
    std::size_t wordStart = 0;
    for (std::size_t i = 0; i <= text.size(); ++i) {
        if (i < text.size() && !EndsWord(text[i])) {
            continue;
        }
        // One word, text[wordStart, i): taken a line at a time.
        std::wstring_view rest = text.substr(wordStart, i - wordStart);
        while (rest.size() > kLineLength) {
            std::size_t cut = kLineLength;
            // Short of a place to break in the line's second half, it is cut where it is full.
            for (std::size_t at = kLineLength; at > kLineLength / 2; --at) {
                if (IsBreakAfter(rest[at - 1])) {
                    cut = at;
                    break;
                }
            }
            broken.append(rest.substr(0, cut));
            broken += L'\n';
            rest.remove_prefix(cut);
        }
        broken.append(rest);
        if (i < text.size()) {
            broken += text[i];
        }
        wordStart = i + 1;
    }
    return broken;
}

void Install(HWND ownerWindow, ModalHook hook) {
    owner = ownerWindow;
    modalHook = std::move(hook);
}

void Uninstall() {
    owner = nullptr;
    modalHook = nullptr;
}

void ReportCurrentException() noexcept {
    try {
        const std::wstring text =
            BreakLongWords(Widen(trainer::MessageWithFullStop(CurrentMessage())));
        if (modalHook) {
            modalHook(true);
        }
        MessageBoxW(owner, text.c_str(), kApplicationTitle.c_str(), MB_OK | MB_ICONSTOP);
        if (modalHook) {
            modalHook(false);
        }
    } catch (...) {
        // Out of memory even for the message: the program goes on without the box.
    }
}

} // namespace error_box
