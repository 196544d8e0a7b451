// SPDX-License-Identifier: MIT
#include "qt/BreakableText.h"

#include <gtest/gtest.h>

namespace {

// Runs BreakableText over a table of texts and expects a zero-width space, U+200B, after each
// kLongestUnbrokenRun units of a longer run. A slash starts the count anew, and text with no run
// over the limit comes back unchanged.
const QString kBreak(QChar(0x200B));

TEST(BreakableText, BreaksOnlyRunsLongerThanABoxIsWide) {
    const QString forty(kLongestUnbrokenRun, QChar(u'я'));
    // Placed one unit before the limit, its pair straddles it; the break must wait until after the
    // pair, which leaves a piece one unit over the limit.
    const QString wide = QStringLiteral("\U0001D400"); // a letter of two UTF-16 units
    struct Case {
        const char* name;
        QString text;
        QString expected;
    };
    const Case cases[] = {
        {"words and a short path", QStringLiteral("Папки /home/игрок/таблицы нет."),
         QStringLiteral("Папки /home/игрок/таблицы нет.")},
        {"a run of exactly the longest", forty, forty},
        {"a longer run, in pieces", forty + forty + QStringLiteral("ab"),
         forty + kBreak + forty + kBreak + QStringLiteral("ab")},
        {"a long run after a slash", QStringLiteral("/tmp/") + forty + QStringLiteral("z"),
         QStringLiteral("/tmp/") + forty + kBreak + QStringLiteral("z")},
        {"a character of two units is not split",
         QString(kLongestUnbrokenRun - 1, QChar(u'a')) + wide + QStringLiteral("b"),
         QString(kLongestUnbrokenRun - 1, QChar(u'a')) + wide + kBreak + QStringLiteral("b")},
        {"nothing", QString(), QString()},
    };
    for (const Case& row : cases) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(BreakableText(row.text).toStdString(), row.expected.toStdString());
    }
}

} // namespace
