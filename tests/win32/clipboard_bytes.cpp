// SPDX-License-Identifier: MIT
// Prints the clipboard's CF_TEXT block as hexadecimal bytes, up to and including its
// first zero byte, for the end-to-end tests: under Wine they see the clipboard only as
// X's UTF-8, which does not show the bytes a Windows program would paste. Exits with 1
// when the clipboard holds no text or cannot be opened.
//
// With --empty it empties the clipboard instead: Wine keeps what a program copied after
// the program ends, and a test must not read the text an earlier test's program left.
#include <cstdio>
#include <cstring>
#include <windows.h>

namespace {

int PrintText() {
    int result = 1;
    if (HANDLE block = GetClipboardData(CF_TEXT); block != nullptr) {
        const auto* bytes = static_cast<const unsigned char*>(GlobalLock(block));
        const SIZE_T size = GlobalSize(block);
        for (SIZE_T at = 0; bytes != nullptr && at < size; ++at) {
            std::printf("%02x", bytes[at]);
            if (bytes[at] == 0) {
                result = 0;
                break;
            }
        }
        std::printf("\n");
        GlobalUnlock(block);
    } else {
        std::fputs("the clipboard holds no text\n", stderr);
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
    const bool empty = argc == 2 && std::strcmp(argv[1], "--empty") == 0;
    if (argc > 1 && !empty) {
        std::fputs("usage: clipboard-bytes [--empty]\n", stderr);
        return 2;
    }
    if (OpenClipboard(nullptr) == FALSE) {
        std::fputs("the clipboard cannot be opened\n", stderr);
        return 1;
    }
    const int result = empty ? Empty() : PrintText();
    CloseClipboard();
    return result;
}
