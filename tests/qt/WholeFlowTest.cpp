// SPDX-License-Identifier: MIT
#include "ProgramFixture.h"
#include "trainer/Texts.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QRegularExpression>

namespace {

bool Listed(const std::vector<std::string>& lines, std::string_view name, int value) {
    const std::string line = std::string(name) + std::to_string(value);
    return std::find(lines.begin(), lines.end(), line) != lines.end();
}

} // namespace

// One round through the windows with the real timers: a 1 s mob cast, a cure of 0.1 s
// pressed once the DoT has landed, and the statistics copied. Waits are generous; the
// one timing claim is that the removal took a plausible time.
TEST_F(ProgramFixture, ARoundWithTheRealTimersRemovesTheDot) {
    TfMain& fMain = windows.fMain;
    PressKey(*fMain.seMobCast, Qt::Key_PageDown, 5);
    PressKey(*fMain.seCharCast, Qt::Key_Down, 4);
    PressKey(*fMain.seReuse, Qt::Key_PageDown, 2);
    ASSERT_EQ(fMain.seMobCast->Value(), 1);
    ASSERT_EQ(fMain.seCharCast->Value(), 0.1);
    ASSERT_EQ(fMain.seReuse->Value(), 0.5);

    QTest::mouseClick(fMain.cbDoCast, Qt::LeftButton);
    EXPECT_TRUE(QTest::qWaitFor(
        [&] { return windows.fMobProgressBar.pbMobCast->Model().Position() > 0; }, 2000))
        << "the mob's bar moves";
    ASSERT_TRUE(
        QTest::qWaitFor([&] { return Listed(Lines(), trainer::texts::kMobCasts, 1); }, 5000))
        << "the DoT lands";
    EXPECT_EQ(windows.fMobProgressBar.pbMobCast->Model().Text(), "");
    EXPECT_TRUE(fMain.tMobCastPause->isActive()) << "the pause before the next cast runs";

    QTest::mouseClick(windows.fButton.sbCure, Qt::LeftButton);
    EXPECT_FALSE(windows.fButton.sbCure->isEnabled());
    ASSERT_TRUE(
        QTest::qWaitFor([&] { return Listed(Lines(), trainer::texts::kCharCasts, 1); }, 3000))
        << "the cure completes";
    EXPECT_TRUE(Listed(Lines(), trainer::texts::kDotsRemoved, 1));
    EXPECT_TRUE(Listed(Lines(), trainer::texts::kDotsNotRemoved, 0));
    EXPECT_TRUE(Listed(Lines(), trainer::texts::kEarlyCures, 0));
    EXPECT_EQ(windows.fCharProgressBar.pbCharCast->Model().Text(), "");

    // 0.1 s of cast and a tick: about 125 ms after the press, itself after the landing.
    const QRegularExpression result(QStringLiteral("^Сняли через (\\d+) мc$"));
    const QRegularExpressionMatch match = result.match(fMain.Label10->text());
    ASSERT_TRUE(match.hasMatch()) << fMain.Label10->text().toStdString();
    EXPECT_TRUE(fMain.Label10->isVisible());
    const int delay = match.captured(1).toInt();
    EXPECT_GE(delay, 100);
    EXPECT_LE(delay, 2000);
    EXPECT_TRUE(Listed(Lines(), trainer::texts::kAverageRemovalTime, delay));

    EXPECT_TRUE(QTest::qWaitFor([&] { return windows.fButton.sbCure->isEnabled(); }, 3000))
        << "the lockout ends";

    QTest::mouseClick(fMain.cbDoCast, Qt::LeftButton);
    QTest::mouseClick(fMain.BitBtn1, Qt::LeftButton);
    EXPECT_EQ(QGuiApplication::clipboard()->text().toStdString(), fMain.veStat->Text());
}
