// SPDX-License-Identifier: MIT
#include "trainer/text/Windows1251.h"

#include "ExpectedLines.h"
#include "trainer/text/Texts.h"

#include <gtest/gtest.h>
#include <string>

namespace trainer {
namespace {

// Runs a table of UTF-8 texts through ToWindows1251 and compares bytes. A character the code page
// has becomes one byte, and what it lacks or what is malformed becomes "?", so bad input never
// stops the conversion and the ASCII after it survives.
TEST(Texts, InWindows1251) {
    struct Case {
        const char* name;
        std::string utf8;
        std::string bytes;
    };
    // The malformed rows fix how many "?" come out: the overlong pair C0 AF gives two, one for
    // each byte, while the three bytes E0 80 AF give one together. In E2 82 z the cut sequence
    // gives one and z is kept.
    const Case cases[] = {
        {"nothing", "", ""},
        {"ASCII passes through", "avg=100\r\n", "avg=100\r\n"},
        {"the label's unit ends in a Latin c", " мc", "\x20\xEC\x63"},
        {"the list's unit is Cyrillic throughout", "мс", "\xEC\xF1"},
        {"the Cyrillic block's ends", "АЯая", "\xC0\xDF\xE0\xFF"},
        {"Ё and ё", "Ёё", "\xA8\xB8"},
        {"specials", "№€«»—", "\xB9\x88\xAB\xBB\x97"},
        {"a character the code page lacks", "ä", "?"},
        {"U+0098, the code page's gap", "\u0098", "?"},
        {"a 4-byte character", "a\U0001F600b", "a?b"},
        {"a lone continuation byte", "a\x80z", "a?z"},
        {"a sequence cut short by the end", "z\xD0", "z?"},
        {"a sequence cut short by ASCII", "\xE2\x82z", "?z"},
        {"an invalid lead byte", "\xF8z", "?z"},
        {"an overlong slash", "\xC0\xAF", "??"},
        {"an overlong 3-byte form", "\xE0\x80\xAF", "?"},
        {"a surrogate", "\xED\xA0\x80", "?"},
        {"above U+10FFFF", "\xF4\x90\x80\x80", "?"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(ToWindows1251(c.utf8), c.bytes);
    }
}

// Converts all 127 characters in one call (128 byte values less the unassigned one), so a wrong
// entry shows up as a differing byte at its place in the order.
TEST(Texts, EveryCharacterOfWindows1251sUpperHalf) {
    // The characters of bytes 0x80 to 0xFF in order, 0x98 (not assigned) left out.
    const std::string upperHalf =
        "\u0402\u0403\u201A\u0453\u201E\u2026\u2020\u2021\u20AC\u2030\u0409\u2039\u040A"
        "\u040C\u040B\u040F\u0452\u2018\u2019\u201C\u201D\u2022\u2013\u2014\u2122\u0459"
        "\u203A\u045A\u045C\u045B\u045F\u00A0\u040E\u045E\u0408\u00A4\u0490\u00A6\u00A7"
        "\u0401\u00A9\u0404\u00AB\u00AC\u00AD\u00AE\u0407\u00B0\u00B1\u0406\u0456\u0491"
        "\u00B5\u00B6\u00B7\u0451\u2116\u0454\u00BB\u0458\u0405\u0455\u0457\u0410\u0411"
        "\u0412\u0413\u0414\u0415\u0416\u0417\u0418\u0419\u041A\u041B\u041C\u041D\u041E"
        "\u041F\u0420\u0421\u0422\u0423\u0424\u0425\u0426\u0427\u0428\u0429\u042A\u042B"
        "\u042C\u042D\u042E\u042F\u0430\u0431\u0432\u0433\u0434\u0435\u0436\u0437\u0438"
        "\u0439\u043A\u043B\u043C\u043D\u043E\u043F\u0440\u0441\u0442\u0443\u0444\u0445"
        "\u0446\u0447\u0448\u0449\u044A\u044B\u044C\u044D\u044E\u044F";
    std::string expected;
    // The counter is an int because an unsigned char could never exceed 0xFF, and the loop would
    // not end.
    for (int byte = 0x80; byte <= 0xFF; ++byte) {
        if (byte != 0x98) {
            expected += static_cast<char>(byte);
        }
    }
    EXPECT_EQ(ToWindows1251(upperHalf), expected);
}

// CR LF ends a line rather than separating two: no lines give an empty text, one line still gets
// its CR LF, and an empty line in the middle leaves a bare CR LF.
TEST(Texts, JoinedLinesEachEndInCrLf) {
    EXPECT_EQ(JoinLines({}), "");
    EXPECT_EQ(JoinLines({"a=1"}), "a=1\r\n");
    EXPECT_EQ(JoinLines({"a=1", "", "b=2"}), "a=1\r\n\r\nb=2\r\n");
}

// Takes the whole path from counted results through JoinLines to bytes. One removal in 180 ms
// makes total and average both 180, and the unit in the last two lines is EC F1, Cyrillic
// throughout.
TEST(Texts, StatisticsAsTheClipboardGetsThem) {
    const auto lines = test::ExpectedLines(
        {.mobCasts = 1, .charCasts = 1, .removed = 1, .total = 180, .average = 180});
    // Seven lines in Windows-1251, each ending in CR LF.
    const std::string expected =
        "\xCA\xE0\xF1\xF2\xEE\xE2\x20\xEC\xEE\xE1\xE0\x3D\x31\x0D\x0A"
        "\xCA\xE0\xF1\xF2\xEE\xE2\x20\xEF\xE5\xF0\xF1\xE0\x3D\x31\x0D\x0A"
        "\xC4\xEE\xF2\xEE\xE2\x20\xF1\xED\xFF\xF2\xEE\x3D\x31\x0D\x0A"
        "\xC4\xEE\xF2\xEE\xE2\x20\xED\xE5\x20\xF1\xED\xFF\xF2\xEE\x3D\x30\x0D\x0A"
        "\xCA\xFC\xFE\xF0\xEE\xE2\x20\xF0\xE0\xED\xEE\x3D\x30\x0D\x0A"
        "\xCE\xE1\xF9\xE5\xE5\x20\xE2\xF0\xE5\xEC\xFF\x20\xF1\xED\xFF\xF2\xE8\xFF\x2C\x20\xEC"
        "\xF1\x3D\x31\x38\x30\x0D\x0A"
        "\xD1\xF0\xE5\xE4\xED\xE5\xE5\x20\xE2\xF0\xE5\xEC\xFF\x20\xF1\xED\xFF\xF2\xE8\xFF\x2C"
        "\x20\xEC\xF1\x3D\x31\x38\x30\x0D\x0A";
    EXPECT_EQ(ToWindows1251(JoinLines(lines)), expected);
}

// Pins the texts letter by letter. Bytes are compared where the eye can't tell: kMilliseconds ends
// in Latin c (63), which looks just like the Cyrillic letter F1, and kRemovedAfter ends in a space
// (20).
TEST(Texts, EveryTextIsSpelledExactly) {
    EXPECT_EQ(texts::kMobSpell, "Очень злая хрень");
    EXPECT_EQ(texts::kCureSpell, "Исцеление");
    EXPECT_EQ(ToWindows1251(texts::kMilliseconds), "\x20\xEC\x63");
    EXPECT_EQ(ToWindows1251(texts::kRemovedAfter),
              "\xD1\xED\xFF\xEB\xE8\x20\xF7\xE5\xF0\xE5\xE7\x20");
    EXPECT_EQ(ToWindows1251(texts::kTooEarly), "\xF0\xE0\xED\xEE");
}

} // namespace
} // namespace trainer
