// SPDX-License-Identifier: MIT
#include "win32/Clipboard.h"

#include "win32/ClipboardTexts.h"

#include <cstring>
#include <future>
#include <gtest/gtest.h>
#include <stdexcept>
#include <string>
#include <thread>

namespace {

// The text of a round: one mob cast and one cure that removed the DoT in 180 ms.
const std::string kStatistics = "Кастов моба=1\r\nКастов перса=1\r\nДотов снято=1\r\n"
                                "Дотов не снято=0\r\nКьюров рано=0\r\n"
                                "Общее время снятия, мс=180\r\nСреднее время снятия, мс=180\r\n";

// The closing zero is part of both strings, so their sizes can be used as block sizes. The
// expected values append it separately, because a string built from a plain literal stops before
// its zero.
TEST(ClipboardTexts, AreTheWindows1251BytesAndUtf16EachWithItsZero) {
    const struct {
        const char* name;
        std::string utf8;
        std::string ansi;
        std::wstring unicode;
    } cases[] = {
        {"nothing: the zero alone", "", std::string(1, '\0'), std::wstring(1, L'\0')},
        {"a line with CR LF", "Кастов моба=1\r\n",
         std::string("\xCA\xE0\xF1\xF2\xEE\xE2 \xEC\xEE\xE1\xE0=1\r\n", 15) + '\0',
         std::wstring(L"Кастов моба=1\r\n") + L'\0'},
        {"the list's unit is Cyrillic throughout", "мс=180\r\n",
         std::string("\xEC\xF1=180\r\n") + '\0', std::wstring(L"мс=180\r\n") + L'\0'},
    };
    for (const auto& row : cases) {
        const ClipboardTexts texts = MakeClipboardTexts(row.utf8);
        EXPECT_EQ(texts.ansi, row.ansi) << row.name;
        EXPECT_EQ(texts.unicode, row.unicode) << row.name;
    }
}

// A window that owns what the test puts on the clipboard; the clipboard refuses data
// from nobody.
class ClipboardOwner : public testing::Test {
protected:
    // A message-only window is never shown, yet can own the clipboard. If it can't be made, the
    // fatal assertion keeps the test body from running.
    void SetUp() override {
        owner_ = CreateWindowExW(0, L"STATIC", L"", 0, 0, 0, 0, 0, HWND_MESSAGE, nullptr,
                                 GetModuleHandleW(nullptr), nullptr);
        ASSERT_NE(owner_, nullptr);
    }
    void TearDown() override { DestroyWindow(owner_); }

    // The clipboard's content in `format`, as the bytes of its block.
    static std::string Read(UINT format) {
        std::string bytes;
        // A clipboard that can't be opened gives a readable marker instead of bytes, so the
        // comparison in the test fails and says why. A format that is absent gives an empty
        // string.
        if (OpenClipboard(nullptr) == FALSE) {
            return "(clipboard not open)";
        }
        // The block belongs to the clipboard: it is locked and copied before CloseClipboard, and
        // not freed here.
        if (HANDLE block = GetClipboardData(format); block != nullptr) {
            const auto* data = static_cast<const char*>(GlobalLock(block));
            bytes.assign(data, GlobalSize(block));
            GlobalUnlock(block);
        }
        CloseClipboard();
        return bytes;
    }

    static void Put(const std::string& ansi) {
        ASSERT_NE(OpenClipboard(nullptr), FALSE);
        EmptyClipboard();
        // One byte more than the text, for the zero that CF_TEXT needs at its end; c_str()
        // supplies it to the copy.
        HGLOBAL block = GlobalAlloc(GMEM_MOVEABLE, ansi.size() + 1);
        std::memcpy(GlobalLock(block), ansi.c_str(), ansi.size() + 1);
        GlobalUnlock(block);
        // From here the system owns the block, so there is no GlobalFree.
        SetClipboardData(CF_TEXT, block);
        CloseClipboard();
    }

    HWND owner_ = nullptr;
};

// The block may be rounded up in size; what counts is everything up to the zero.
std::string UpToTheZero(const std::string& block, std::size_t width) {
    // Steps by whole characters. In UTF-16 "1" is 31 00, and its zero byte must not count as the
    // end: for 31 00 00 00 with width 2 the match is at 2, and all four bytes are returned.
    // Without a zero the whole block comes back.
    for (std::size_t at = 0; at + width <= block.size(); at += width) {
        if (block.compare(at, width, std::string(width, '\0')) == 0) {
            return block.substr(0, at + width);
        }
    }
    return block;
}

TEST_F(ClipboardOwner, TakesTheStatisticsAsAnsiBytesAndAsUnicode) {
    CopyTextToClipboard(owner_, kStatistics);
    const ClipboardTexts expected = MakeClipboardTexts(kStatistics);
    EXPECT_EQ(UpToTheZero(Read(CF_TEXT), 1), expected.ansi);
    // The wide text seen as raw bytes, its zero included, to compare with what Read returns.
    const std::string unicode(reinterpret_cast<const char*>(expected.unicode.data()),
                              expected.unicode.size() * sizeof(wchar_t));
    EXPECT_EQ(UpToTheZero(Read(CF_UNICODETEXT), 2), unicode);
}

TEST_F(ClipboardOwner, HeldByAnotherProgramSaysSoAndLeavesItAlone) {
    // "что было раньше" (what was there before), in Windows-1251.
    const std::string before = "\xF7\xF2\xEE \xE1\xFB\xEB\xEE \xF0\xE0\xED\xFC\xF8\xE5";
    Put(before);
    // The clipboard is open in one thread at a time: another thread stands for the
    // other program.
    std::promise<void> opened;
    // Two signals keep the threads in step: `opened` says the other thread has tried to take the
    // clipboard, `done` lets it go once the copy has been refused.
    std::promise<void> done;
    std::thread other([&] {
        const BOOL open = OpenClipboard(nullptr);
        opened.set_value();
        done.get_future().wait();
        if (open != FALSE) {
            CloseClipboard();
        }
    });
    opened.get_future().wait();
    try {
        CopyTextToClipboard(owner_, kStatistics);
        // This records the failure without leaving the test, so the thread below is still released
        // and joined.
        ADD_FAILURE() << "a busy clipboard was reported as taken";
    } catch (const std::runtime_error& error) {
        EXPECT_STREQ(error.what(), "Буфер обмена занят другой программой");
    }
    // Must come before join, since the other thread waits for it. Read in turn must come after
    // join, when the clipboard is free again.
    done.set_value();
    other.join();
    EXPECT_EQ(UpToTheZero(Read(CF_TEXT), 1), before + '\0');
}

// Here the other thread lets go by itself after 150 ms, so the copy has to keep trying at least
// that long instead of failing at the first refusal.
TEST_F(ClipboardOwner, HeldByAnotherProgramForAMomentIsTakenOnceItLetsGo) {
    std::promise<void> opened;
    std::thread other([&] {
        const BOOL open = OpenClipboard(nullptr);
        opened.set_value();
        if (open != FALSE) {
            Sleep(150);
            CloseClipboard();
        }
    });
    // Waiting here makes the copy start after the other thread has opened the clipboard, not
    // before.
    opened.get_future().wait();
    EXPECT_NO_THROW(CopyTextToClipboard(owner_, kStatistics));
    other.join();
    EXPECT_EQ(UpToTheZero(Read(CF_TEXT), 1), MakeClipboardTexts(kStatistics).ansi);
}

} // namespace
