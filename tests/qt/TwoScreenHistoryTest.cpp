// SPDX-License-Identifier: MIT
// The program on a desktop of two screens side by side (offscreen-two-screens.json): a
// window may be larger than either screen, and what the program writes of it must be
// what the next start takes.
#include "qt/HistoryWindow.h"
#include "qt/MainWindow.h"
#include "qt/Program.h"

#include <QGuiApplication>
#include <QScreen>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

namespace {

// The history as the settings file keeps it: its frame's corner, its own size.
QRect KeptPlace(const HistoryWindow& history) {
    return {history.frameGeometry().topLeft(), history.size()};
}

HistoryWindow& OpenHistory(Program& program) {
    program.Show();
    emit program.Main().historyRequested();
    HistoryWindow& history = program.History();
    EXPECT_TRUE(QTest::qWaitForWindowExposed(&history));
    return history;
}

TEST(TwoScreens, AHistoryStretchedOverBothScreensComesBackAsItWas) {
    ASSERT_EQ(QGuiApplication::screens().size(), 2);
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const QString path = folder.filePath(QStringLiteral("cure-trainer.ini"));
    // From the left screen well into the right one, wider than either, and wholly on
    // the two: the right one is the taller.
    const QRect stretched(900, 80, 1900, 900);
    {
        Program program(path);
        HistoryWindow& history = OpenHistory(program);
        history.move(stretched.topLeft());
        history.resize(stretched.size());
        ASSERT_TRUE(
            QTest::qWaitFor([&history, &stretched] { return KeptPlace(history) == stretched; }));
    }
    {
        const QSettings stored(path, QSettings::IniFormat);
        EXPECT_EQ(QRect(stored.value("HistoryWindow/Left").toInt(),
                        stored.value("HistoryWindow/Top").toInt(),
                        stored.value("HistoryWindow/Width").toInt(),
                        stored.value("HistoryWindow/Height").toInt()),
                  stretched);
    }
    testing::internal::CaptureStderr();
    {
        Program program(path);
        HistoryWindow& history = OpenHistory(program);
        EXPECT_TRUE(QTest::qWaitFor([&history, &stretched] {
            return KeptPlace(history) == stretched;
        })) << "opened at "
            << KeptPlace(history).x() << "," << KeptPlace(history).y() << " " << history.width()
            << "x" << history.height();
    }
    const std::string said = testing::internal::GetCapturedStderr();
    EXPECT_EQ(said.find("cure-trainer: "), std::string::npos) << said;
}

// Maximized, the history comes back maximized on the screen its restored place lies on,
// not on the first one.
TEST(TwoScreens, AMaximizedHistoryComesBackOnTheScreenOfItsPlace) {
    ASSERT_EQ(QGuiApplication::screens().size(), 2);
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const QString path = folder.filePath(QStringLiteral("cure-trainer.ini"));
    const QRect onTheRight(1800, 200, 800, 500);
    const QRect rightScreen(1600, 0, 1280, 1024);
    {
        Program program(path);
        HistoryWindow& history = OpenHistory(program);
        history.move(onTheRight.topLeft());
        history.resize(onTheRight.size());
        ASSERT_TRUE(
            QTest::qWaitFor([&history, &onTheRight] { return KeptPlace(history) == onTheRight; }));
        history.showMaximized();
        ASSERT_TRUE(QTest::qWaitFor(
            [&history, &rightScreen] { return history.frameGeometry() == rightScreen; }));
    }
    Program program(path);
    HistoryWindow& history = OpenHistory(program);
    EXPECT_TRUE(history.isMaximized());
    EXPECT_TRUE(QTest::qWaitFor(
        [&history, &rightScreen] { return history.frameGeometry() == rightScreen; }));
    history.showNormal();
    EXPECT_TRUE(
        QTest::qWaitFor([&history, &onTheRight] { return KeptPlace(history) == onTheRight; }));
}

} // namespace
