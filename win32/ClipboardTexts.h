// SPDX-License-Identifier: MIT
#pragma once

#include <string>
#include <string_view>

// The statistics text in the two forms the clipboard gets, each ending in its zero:
// the Windows-1251 bytes as plain ANSI text (CF_TEXT), and UTF-16 (CF_UNICODETEXT).
// The Unicode form is what a Windows whose ANSI code page is not 1251 pastes; from
// the bytes alone it would decode the Cyrillic with the wrong code page.
struct ClipboardTexts {
    std::string ansi;
    std::wstring unicode;
};

ClipboardTexts MakeClipboardTexts(std::string_view utf8);
