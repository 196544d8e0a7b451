// SPDX-License-Identifier: MIT
#pragma once

#include <functional>
#include <string>
#include <string_view>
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

// A message box's text with every run of more than kLineLength characters without a
// space (a long path) broken into lines, after a folder's separator, a hyphen or an
// underscore where there is one:
// a message box wraps its text at spaces only, and widens itself for a longer word, past
// the screen's edge when the word is long enough.
// Forty characters fit the narrowest box, Wine's, in its font at any scaling.
inline constexpr std::size_t kLineLength = 40;
std::wstring BreakLongWords(std::wstring_view text);

// The message of the exception being handled, as the box shows it before its full stop;
// call it from inside a catch block.
std::string CurrentMessage();

// Shows the exception being handled; call it from inside a catch block. Never throws.
void ReportCurrentException() noexcept;

} // namespace error_box
