// SPDX-License-Identifier: MIT
#include "trainer/history/HistoryCsv.h"

#include <gtest/gtest.h>
#include <string>

namespace trainer::history {
namespace {

// Checks the exact bytes of the CSV: byte order mark, header, semicolons, CRLF ends and a decimal
// comma. An event's time is in milliseconds and is written as seconds with three decimals, zeros
// kept, so 3600000005 becomes 3600000,005. A removal with no delay writes 0, while the other kinds
// leave the field empty.
TEST(HistoryCsv, IsAHeaderAndOneLinePerEventAfterAByteOrderMark) {
    const std::string csv = HistoryCsv({{EventKind::Removed, 9166, 140},
                                        {EventKind::TooEarly, 15'000, 0},
                                        {EventKind::NotRemoved, 24'007, 0},
                                        {EventKind::Removed, 3'600'000'005, 0}});
    EXPECT_EQ(csv, "\xEF\xBB\xBF"
                   "№;Время, с;Событие;Задержка, мс\r\n"
                   "1;9,166;снят;140\r\n"
                   "2;15,000;рано;\r\n"
                   "3;24,007;не снят;\r\n"
                   "4;3600000,005;снят;0\r\n");
}

TEST(HistoryCsv, OfNoEventsIsTheHeaderAlone) {
    EXPECT_EQ(HistoryCsv({}), "\xEF\xBB\xBF"
                              "№;Время, с;Событие;Задержка, мс\r\n");
}

TEST(HistoryCsv, WritesItsDecimalCommaWhateverTheLocale) {
    // The C++ global locale and C's: a program that formatted numbers through either
    // would write a point here, or a thousands separator.
    const std::locale before = std::locale::global(std::locale::classic());
    // Made under the classic locale, as the text to compare with.
    const std::string expected = HistoryCsv({{EventKind::Removed, 1234567, 1234}});
    try {
        // Making a named locale global also sets the C locale, so one call covers both. The
        // constructor throws if the system lacks that locale.
        std::locale::global(std::locale("ru_RU.UTF-8"));
    } catch (const std::runtime_error&) {
        GTEST_SKIP() << "the ru_RU.UTF-8 locale is not installed";
    }
    const std::string inRussian = HistoryCsv({{EventKind::Removed, 1234567, 1234}});
    std::locale::global(before);
    EXPECT_EQ(inRussian, expected);
    // Two equal texts could both be wrong, so the comma and the ungrouped digits are checked as
    // well.
    EXPECT_NE(expected.find("1;1234,567;снят;1234\r\n"), std::string::npos);
}

} // namespace
} // namespace trainer::history
