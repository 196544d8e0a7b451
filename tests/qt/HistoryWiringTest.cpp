// SPDX-License-Identifier: MIT
#include "ProgramFixture.h"
#include "qt/HistoryWindow.h"

#include <QApplication>
#include <QLabel>
#include <QTest>

namespace {

using HistoryWiring = ProgramFixture;

// Runs the history window inside the whole program: opened from the main window, fed by a real
// run, and hidden and shown with the main window. The run is started with the program's own
// controls and its figures are polled, since casts take real time. Each test first opens the
// window from the main window, because it starts hidden.
QString Removals(HistoryWindow& window) {
    return window.findChild<QLabel*>(QStringLiteral("figure0"))->text();
}

TEST_F(HistoryWiring, OpensByCtrlHAndComesToTheFrontAgain) {
    HistoryWindow& history = program.History();
    EXPECT_FALSE(history.isVisible());
    program.Main().activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&program.Main()));
    QTest::keyClick(&program.Main(), Qt::Key_H, Qt::ControlModifier);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&history));
    // Puts the history behind, so that the second request has to raise a window that is already
    // open.
    program.Main().activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&program.Main()));
    emit program.Main().historyRequested();
    EXPECT_TRUE(QTest::qWaitForWindowActive(&history)) << "brought to the front";
}

TEST_F(HistoryWiring, ShowsTheRunLiveAndEmptiesOnReset) {
    emit program.Main().historyRequested();
    HistoryWindow& history = program.History();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&history));
    EXPECT_EQ(Removals(history), QStringLiteral("0"));

    controls.repeatBox.click();
    // A cure pressed at once ends long before the landing: too early.
    QTest::mouseClick(&controls.cureButton, Qt::LeftButton);
    QTRY_COMPARE_WITH_TIMEOUT(history.findChild<QLabel*>(QStringLiteral("figure1"))->text(),
                              QStringLiteral("1"), 5000);
    controls.repeatBox.click();
    QTRY_COMPARE_WITH_TIMEOUT(history.findChild<QLabel*>(QStringLiteral("figure2"))->text(),
                              QStringLiteral("1"), 5000);
    controls.resetButton.click();
    // Read without waiting: the reset has to reach the history and its window within the click.
    EXPECT_EQ(history.findChild<QLabel*>(QStringLiteral("figure1"))->text(), QStringLiteral("0"));
    EXPECT_EQ(history.findChild<QLabel*>(QStringLiteral("figure2"))->text(), QStringLiteral("0"));
}

TEST_F(HistoryWiring, HidesWithTheMinimizedMainWindow) {
    emit program.Main().historyRequested();
    HistoryWindow& history = program.History();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&history));
    program.Main().showMinimized();
    // Hiding and showing may need further events, so both are polled for up to two seconds.
    QTRY_VERIFY_WITH_TIMEOUT(!history.isVisible(), 2000);
    program.Main().showNormal();
    QTRY_VERIFY_WITH_TIMEOUT(history.isVisible(), 2000);
}

} // namespace
