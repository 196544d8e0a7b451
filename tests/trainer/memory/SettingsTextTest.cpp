// SPDX-License-Identifier: MIT
#include "trainer/memory/SettingsText.h"

#include <gtest/gtest.h>
#include <string>

namespace trainer {
namespace {

TEST(SettingsText, EachLineIsAGroupANameAndValueOrNotUnderstood) {
    struct Case {
        const char* name;
        std::string bytes;
        SettingsMap values;
        int notUnderstood;
    };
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
        EXPECT_FALSE(text.Cut);
    }
}

TEST(SettingsText, AFileLargerThanTheBoundIsReadToItsLastWholeLine) {
    std::string bytes = "[Settings]\nPause=3\n";
    bytes += std::string(kLargestSettingsFile - bytes.size() - 4, ';') + "\nReuse=4.5\n";
    const SettingsText text = ParseSettingsText(bytes);
    EXPECT_TRUE(text.Cut);
    EXPECT_EQ(text.Values, (SettingsMap{{"Settings/Pause", "3"}}));
    EXPECT_EQ(text.LinesNotUnderstood, 0) << "the cut line is not read at all";

    EXPECT_FALSE(ParseSettingsText(std::string(kLargestSettingsFile, '\n')).Cut);
}

TEST(SettingsText, WhatIsFormattedIsReadBack) {
    const SettingsMap values{{"Settings/Pause", "3"},
                             {"Settings/MobCast", "6.0"},
                             {"MobBar/Left", "-5"},
                             {"MainWindow/Top", "7"}};
    const std::string text = FormatSettingsText(values, "\r\n");
    EXPECT_EQ(text, "[MainWindow]\r\nTop=7\r\n\r\n[MobBar]\r\nLeft=-5\r\n\r\n"
                    "[Settings]\r\nMobCast=6.0\r\nPause=3\r\n");
    EXPECT_EQ(ParseSettingsText(text).Values, values);
}

} // namespace
} // namespace trainer
