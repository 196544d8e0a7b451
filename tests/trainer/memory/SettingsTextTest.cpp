// SPDX-License-Identifier: MIT
#include "trainer/memory/SettingsText.h"

#include <gtest/gtest.h>
#include <string>

namespace trainer {
namespace {

// Each row gives the bytes of a file, the values that must come out under "Group/Name" keys, and
// how many lines could not be read. A name ahead of any group has no prefix.
TEST(SettingsText, EachLineIsAGroupANameAndValueOrNotUnderstood) {
    struct Case {
        const char* name;
        std::string bytes;
        SettingsMap values;
        int notUnderstood;
    };
    // Names match whatever their case and the first one wins, so PAUSE=4 is dropped, yet not
    // counted as a line not understood. UTF-16 text comes out as UTF-8: the unit 00 D0 becomes the
    // bytes C3 90. Rows with zero bytes give their length, since a plain literal would end at the
    // first zero, and the "1" stands in a literal of its own so that it does not become part of
    // the escape before it.
    const Case cases[] = {
        {"what the program writes",
         "[Settings]\r\nPause=3\r\n\r\n[MobBar]\r\nLeft=5\r\n",
         {{"Settings/Pause", "3"}, {"MobBar/Left", "5"}},
         0},
        {"comments, blanks and spaces around",
         "; mine\n# also\n  [Settings]  \n Pause = 3 \n",
         {{"Settings/Pause", "3"}},
         0},
        {"a name before any group", "Pause=3\n", {{"Pause", "3"}}, 0},
        {"the first of a name twice",
         "[Settings]\nPause=3\nPAUSE=4\n",
         {{"Settings/Pause", "3"}},
         0},
        {"a value is the rules' to judge",
         "[Settings]\nReuse=\x01\xff\n",
         {{"Settings/Reuse", "\x01\xff"}},
         0},
        {"a UTF-8 byte order mark",
         "\xef\xbb\xbf[Settings]\nPause=3\n",
         {{"Settings/Pause", "3"}},
         0},
        {"UTF-16 big-endian",
         std::string("\xfe\xff\0[\0S\0]\0\n\0P\0=\0\xd0\0"
                     "1",
                     18),
         {{"S/P", "\xc3\x90"
                  "1"}},
         0},
        {"no line end at the end", "[Settings]\nPause=3", {{"Settings/Pause", "3"}}, 0},
        {"garbage lines",
         std::string("\0\xff garbage\n===\n[MobBar\n[]\n\x01\x02=3\n[a/b]\nx/y=1\n", 40),
         {},
         7},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const SettingsText text = ParseSettingsText(c.bytes);
        EXPECT_EQ(text.Values, c.values);
        EXPECT_EQ(text.LinesNotUnderstood, c.notUnderstood);
        // These inputs are far below the size bound, so a cut would be wrong here.
        EXPECT_FALSE(text.Cut);
    }
}

TEST(SettingsText, AFileLargerThanTheBoundIsReadToItsLastWholeLine) {
    std::string bytes = "[Settings]\nPause=3\n";
    // The semicolons fill the text up to four bytes short of the bound. The line end and "Reu"
    // still fit, so the bound falls inside the Reuse line, and that line has to be left out whole
    // and not read as a shorter name.
    bytes += std::string(kLargestSettingsFile - bytes.size() - 4, ';') + "\nReuse=4.5\n";
    const SettingsText text = ParseSettingsText(bytes);
    EXPECT_TRUE(text.Cut);
    EXPECT_EQ(text.Values, (SettingsMap{{"Settings/Pause", "3"}}));
    EXPECT_EQ(text.LinesNotUnderstood, 0) << "the cut line is not read at all";

    // A file of exactly the bound is not cut; it takes one byte more.
    EXPECT_FALSE(ParseSettingsText(std::string(kLargestSettingsFile, '\n')).Cut);
}

TEST(SettingsText, WhatIsFormattedIsReadBack) {
    // The values are given out of order on purpose: the text must come out sorted by group and
    // then by name, with a blank line between groups and none at the end.
    const SettingsMap values{{"Settings/Pause", "3"},
                             {"Settings/MobCast", "6.0"},
                             {"MobBar/Left", "-5"},
                             {"MainWindow/Top", "7"}};
    const std::string text = FormatSettingsText(values, "\r\n");
    EXPECT_EQ(text, "[MainWindow]\r\nTop=7\r\n\r\n[MobBar]\r\nLeft=-5\r\n\r\n"
                    "[Settings]\r\nMobCast=6.0\r\nPause=3\r\n");
    EXPECT_EQ(ParseSettingsText(text).Values, values);
}

// A rewrite changes the program's values and keeps every other line: the user's comments,
// names the program does not know, groups another version wrote.
TEST(SettingsText, AnUpdateChangesOnlyItsValuesAndKeepsEveryOtherLine) {
    struct Case {
        const char* name;
        std::string text;
        SettingsMap changes;
        std::string updated;
    };
    // A changed line is written afresh but keeps the file's own spelling, so " pause = 3 " becomes
    // "pause=4" under the key Settings/Pause. A new name goes right after the last value of its
    // group, ahead of the blank line. A missing line end at the end of the text is added, and
    // every line takes the line end passed in, even when nothing is changed.
    const Case cases[] = {
        {"no file yet",
         "",
         {{"MobBar/Left", "5"}, {"MobBar/Top", "6"}},
         "[MobBar]\nLeft=5\nTop=6\n"},
        {"a value changed in place, its neighbours and comments kept",
         "; mine\n[Settings]\nPause=3\n# the mob\nMobCast=6.0\n",
         {{"Settings/MobCast", "7.5"}},
         "; mine\n[Settings]\nPause=3\n# the mob\nMobCast=7.5\n"},
        {"names found case-blind, spaces around them dropped only on the changed line",
         "[settings]\n pause = 3 \nReuse = 2.5\n",
         {{"Settings/Pause", "4"}},
         "[settings]\npause=4\nReuse = 2.5\n"},
        {"a new name after its group's last value, not after a comment that leads the next",
         "[Settings]\nPause=3\n\n; the bars\n[Other]\nKey=x\n",
         {{"Settings/Reuse", "4.5"}},
         "[Settings]\nPause=3\nReuse=4.5\n\n; the bars\n[Other]\nKey=x\n"},
        {"a group of its own, after a blank line, at the end",
         "[Settings]\nPause=3",
         {{"MobBar/Left", "5"}, {"Settings/Pause", "4"}},
         "[Settings]\nPause=4\n\n[MobBar]\nLeft=5\n"},
        {"only the first of a name twice, as it is read",
         "[Settings]\nPause=3\nPause=9\n",
         {{"Settings/Pause", "4"}},
         "[Settings]\nPause=4\nPause=9\n"},
        {"only a group's header",
         "[Settings]\n",
         {{"Settings/Pause", "4"}},
         "[Settings]\nPause=4\n"},
        {"nothing to change", "; mine\r\n[Settings]\r\n", {}, "; mine\n[Settings]\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(UpdatedSettingsText(c.text, c.changes, "\n"), c.updated);
    }
}

TEST(SettingsText, AnUpdateKeepsTheTextOfAnyEncodingAsUtf8WithTheSystemsLineEnds) {
    // The length is given because the text holds zero bytes. FF FE marks the low byte as coming
    // first, so 16 04 is U+0416, which is D0 96 in UTF-8.
    const std::string utf16("\xff\xfe;\0\x16\x04\r\0\n\0", 10); // ";Ж" in UTF-16
    const SettingsText read = ParseSettingsText(utf16);
    // The update is given the decoded text and not the raw bytes. The result has no byte order
    // mark, and the new group stands after a blank line.
    EXPECT_EQ(UpdatedSettingsText(read.Text, {{"Settings/Pause", "4"}}, "\r\n"),
              ";\xd0\x96\r\n\r\n[Settings]\r\nPause=4\r\n");
}

} // namespace
} // namespace trainer
