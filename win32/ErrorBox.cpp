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

} // namespace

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
        const std::wstring text = Widen(trainer::MessageWithFullStop(CurrentMessage()));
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
