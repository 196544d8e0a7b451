// SPDX-License-Identifier: MIT
#include "win32/ClipboardTexts.h"

#include "trainer/text/Windows1251.h"
#include "win32/Utf16.h"

// The zero is appended as an element, so size() counts it and a copy of size() units includes it.
ClipboardTexts MakeClipboardTexts(std::string_view utf8) {
    ClipboardTexts texts{trainer::ToWindows1251(utf8), Widen(utf8)};
    texts.ansi.push_back('\0');
    texts.unicode.push_back(L'\0');
    return texts;
}
