// SPDX-License-Identifier: MIT
#include "ProgramFixture.h"
#include "trainer/text/Texts.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QRegularExpression>

namespace {

bool Listed(const std::vector<std::string>& lines, std::string_view name, int value) {
    const std::string line = std::string(name) + std::to_string(value);
    return std::find(lines.begin(), lines.end(), line) != lines.end();
}

} // namespace

using WholeFlow = ProgramFixture;

// One round through the windows with the real timers: a 1 s mob cast, a cure of 0.1 s
// pressed once the DoT has landed, and the statistics copied. Waits are generous; the
// one timing claim is that the removal took a plausible time.
TEST_F(WholeFlow, ARoundWithTheRealTimersRemovesTheDot) {
    PressKey(controls.mobCastTimeEdit, Qt::Key_PageDown, 5);
    PressKey(controls.charCastTimeEdit, Qt::Key_Down, 4);
    PressKey(controls.reuseTimeEdit, Qt::Key_PageDown, 2);
    ASSERT_EQ(controls.mobCastTimeEdit.Value(), 1);
    ASSERT_EQ(controls.charCastTimeEdit.Value(), 0.1);
    ASSERT_EQ(controls.reuseTimeEdit.Value(), 0.5);

    QTest::mouseClick(&controls.repeatBox, Qt::LeftButton);
    EXPECT_TRUE(QTest::qWaitFor([&] { return program.MobBar().Bar().Position() > 0; }, 2000))
        << "the mob's bar moves";
    ASSERT_TRUE(
        QTest::qWaitFor([&] { return Listed(Lines(), trainer::texts::kMobCasts, 1); }, 5000))
        << "the DoT lands";
    EXPECT_EQ(program.MobBar().Bar().Text(), "");
    EXPECT_TRUE(program.PauseTimer().isActive()) << "the pause before the next cast runs";

    QTest::mouseClick(&controls.cureButton, Qt::LeftButton);
    EXPECT_FALSE(controls.cureButton.isEnabled());
    ASSERT_TRUE(
        QTest::qWaitFor([&] { return Listed(Lines(), trainer::texts::kCharCasts, 1); }, 3000))
        << "the cure completes";
    EXPECT_TRUE(Listed(Lines(), trainer::texts::kDotsRemoved, 1));
    EXPECT_TRUE(Listed(Lines(), trainer::texts::kDotsNotRemoved, 0));
    EXPECT_TRUE(Listed(Lines(), trainer::texts::kEarlyCures, 0));
    EXPECT_EQ(program.CharBar().Bar().Text(), "");

    // 0.1 s of cast and a tick: about 125 ms after the press, itself after the landing.
    const QRegularExpression result(QStringLiteral("^Сняли через (\\d+) мc$"));
    const QRegularExpressionMatch match = result.match(controls.resultLabel.text());
    ASSERT_TRUE(match.hasMatch()) << controls.resultLabel.text().toStdString();
    EXPECT_TRUE(controls.resultLabel.isVisible());
    const int delay = match.captured(1).toInt();
    EXPECT_GE(delay, 100);
    EXPECT_LE(delay, 2000);
    EXPECT_TRUE(Listed(Lines(), trainer::texts::kAverageRemovalTime, delay));

    EXPECT_TRUE(QTest::qWaitFor([&] { return controls.cureButton.isEnabled(); }, 3000))
        << "the lockout ends";

    QTest::mouseClick(&controls.repeatBox, Qt::LeftButton);
    QTest::mouseClick(&controls.copyButton, Qt::LeftButton);
    EXPECT_EQ(QGuiApplication::clipboard()->text().toStdString(), trainer::JoinLines(Lines()));
}
