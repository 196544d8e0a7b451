// SPDX-License-Identifier: MIT
// Prints the clipboard's CF_TEXT block as hexadecimal bytes, up to and including its
// first zero byte, for the end-to-end tests: under Wine they see the clipboard only as
// X's UTF-8, which does not show the bytes a Windows program would paste. With
// --unicode it prints the CF_UNICODETEXT block the same way, up to and including its
// first zero UTF-16 unit. Exits with 1 when the clipboard holds no such text, or text
// without its zero, or cannot be opened.
//
// With --empty it empties the clipboard instead: Wine keeps what a program copied after
// the program ends, and a test must not read the text an earlier test's program left.
#include <cstdio>
#include <cstring>
#include <windows.h>

namespace {

// `unit` is the size of one character of the format: its zero is that many zero bytes.
int PrintText(UINT format, SIZE_T unit) {
    HANDLE block = GetClipboardData(format);
    if (block == nullptr) {
        std::fputs("the clipboard holds no such text\n", stderr);
        return 1;
    }
    const auto* bytes = static_cast<const unsigned char*>(GlobalLock(block));
    // The block may be larger than the text: everything after the zero is not the text.
    const SIZE_T size = bytes != nullptr ? GlobalSize(block) : 0;
    int result = 1;
    for (SIZE_T at = 0; at + unit <= size && result != 0; at += unit) {
        bool zero = true;
        for (SIZE_T byte = at; byte < at + unit; ++byte) {
            std::printf("%02x", bytes[byte]);
            zero = zero && bytes[byte] == 0;
        }
        result = zero ? 0 : 1;
    }
    std::printf("\n");
    GlobalUnlock(block);
    if (result != 0) {
        std::fputs("the text has no zero at its end\n", stderr);
    }
    return result;
}

int Empty() {
    if (EmptyClipboard() == FALSE) {
        std::fputs("the clipboard cannot be emptied\n", stderr);
        return 1;
    }
    return 0;
}

} // namespace

int main(int argc, char** argv) {
    const char* option = argc == 2 ? argv[1] : "";
    const bool empty = std::strcmp(option, "--empty") == 0;
    const bool unicode = std::strcmp(option, "--unicode") == 0;
    if (argc > 2 || (argc == 2 && !empty && !unicode)) {
        std::fputs("usage: clipboard-bytes [--unicode | --empty]\n", stderr);
        return 2;
    }
    if (OpenClipboard(nullptr) == FALSE) {
        std::fputs("the clipboard cannot be opened\n", stderr);
        return 1;
    }
    int result = 0;
    if (empty) {
        result = Empty();
    } else if (unicode) {
        result = PrintText(CF_UNICODETEXT, sizeof(wchar_t));
    } else {
        result = PrintText(CF_TEXT, 1);
    }
    CloseClipboard();
    return result;
}
