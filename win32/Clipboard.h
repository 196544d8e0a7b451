// SPDX-License-Identifier: MIT
#pragma once

#include <string_view>
#include <windows.h>

// Puts the text (UTF-8) on the clipboard for `owner`, as CF_TEXT in Windows-1251 and as
// CF_UNICODETEXT (ClipboardTexts.h), replacing what was there. Throws, with a message
// for the user, when the clipboard cannot be opened (another program holds it), emptied
// or given the text, or when there is no memory for it; the clipboard is closed again
// and nothing of the text stays behind.
void CopyTextToClipboard(HWND owner, std::string_view utf8);
