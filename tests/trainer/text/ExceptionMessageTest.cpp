// SPDX-License-Identifier: MIT
#include "trainer/text/ExceptionMessage.h"

#include <gtest/gtest.h>

namespace trainer {
namespace {

// The last character decides: one that sorts after the full stop (0x2E), such as a letter, a
// digit, "/" (0x2F) or "?" (0x3F), gets a stop added; the stop itself, "!" (0x21), ")" (0x29) and
// "-" (0x2D) leave the message unchanged, and an empty message stays empty.
TEST(MessageWithFullStop, AddsAFullStopAfterCharactersThatComeAfterItInCodeOrder) {
    const struct {
        const char* message;
        const char* shown;
    } cases[] = {
        {"Нет памяти", "Нет памяти."},
        {"Access violation", "Access violation."},
        {"Value 5", "Value 5."},
        {"a/", "a/."},
        {"Готово.", "Готово."},
        {"Что?", "Что?."},
        {"Stop!", "Stop!"},
        {"(see above)", "(see above)"},
        {"x-", "x-"},
        {"ends in a 4-byte character \U0001F600", "ends in a 4-byte character \U0001F600."},
        {"", ""},
    };
    for (const auto& row : cases) {
        EXPECT_EQ(MessageWithFullStop(row.message), row.shown) << row.message;
    }
}

} // namespace
} // namespace trainer
