// SPDX-License-Identifier: MIT
#include "win32/Clipboard.h"

#include "win32/ClipboardTexts.h"

#include <cstring>
#include <stdexcept>

namespace {

// Another program that holds the clipboard open (a clipboard manager reading what was
// just copied) lets go in a moment: it is asked again for about half a second, as
// Windows programs do, before the copy fails.
constexpr int kOpenTries = 10;
constexpr DWORD kOpenRetryMs = 50;

// Open for the owner until the end of the scope.
class OpenClipboardScope {
public:
    explicit OpenClipboardScope(HWND owner) {
        for (int tried = 1; OpenClipboard(owner) == FALSE; ++tried) {
            if (tried == kOpenTries) {
                throw std::runtime_error("Буфер обмена занят другой программой");
            }
            Sleep(kOpenRetryMs);
        }
    }
    ~OpenClipboardScope() { CloseClipboard(); }

    OpenClipboardScope(const OpenClipboardScope&) = delete;
    OpenClipboardScope& operator=(const OpenClipboardScope&) = delete;
};

// A movable, shareable global memory block holding a copy of the given bytes. It is
// freed with this object unless the clipboard has taken it.
class ClipboardBlock {
public:
    ClipboardBlock(const void* data, std::size_t size)
        : block_(GlobalAlloc(GMEM_MOVEABLE | GMEM_DDESHARE, size)) {
        if (block_ == nullptr) {
            throw std::runtime_error("Недостаточно памяти для буфера обмена");
        }
        void* locked = GlobalLock(block_);
        if (locked == nullptr) {
            GlobalFree(block_);
            throw std::runtime_error("Недостаточно памяти для буфера обмена");
        }
        std::memcpy(locked, data, size);
        GlobalUnlock(block_);
    }
    ~ClipboardBlock() {
        if (block_ != nullptr) {
            GlobalFree(block_);
        }
    }

    ClipboardBlock(const ClipboardBlock&) = delete;
    ClipboardBlock& operator=(const ClipboardBlock&) = delete;

    // Once the clipboard holds the block, it is the clipboard's to free.
    void HandTo(UINT format) {
        if (SetClipboardData(format, block_) == nullptr) {
            throw std::runtime_error("Не удалось поместить текст в буфер обмена");
        }
        block_ = nullptr;
    }

private:
    HGLOBAL block_;
};

} // namespace

void CopyTextToClipboard(HWND owner, std::string_view utf8) {
    const ClipboardTexts texts = MakeClipboardTexts(utf8);
    const OpenClipboardScope open(owner);
    ClipboardBlock ansi(texts.ansi.data(), texts.ansi.size());
    ClipboardBlock unicode(texts.unicode.data(), texts.unicode.size() * sizeof(wchar_t));
    if (EmptyClipboard() == FALSE) {
        throw std::runtime_error("Не удалось очистить буфер обмена");
    }
    try {
        ansi.HandTo(CF_TEXT);
        unicode.HandTo(CF_UNICODETEXT);
    } catch (...) {
        // Half of the text would paste differently in different programs.
        EmptyClipboard();
        throw;
    }
}
