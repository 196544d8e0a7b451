// SPDX-License-Identifier: MIT
#pragma once

#include <functional>
#include <string>
#include <windows.h>

// The application's default exception handler. Every window procedure of the program
// catches what escapes its handlers (a window's, the standard timer's, those of
// creation and showing) and hands it here: the message is shown in a box captioned
// with the application's title, with a stop icon and an OK button, and the program
// goes on.
namespace error_box {

// Called with true before a box opens and with false once it is closed, so that the
// windows that stay on top step back and leave the box in front.
using ModalHook = std::function<void(bool boxOpen)>;

// The box's owner window and the hook; until then a box has no owner.
void Install(HWND owner, ModalHook hook);
void Uninstall();

// Shows the exception being handled; call it from inside a catch block. Never throws.
void ReportCurrentException() noexcept;

} // namespace error_box
