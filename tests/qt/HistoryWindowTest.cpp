// SPDX-License-Identifier: MIT
#include "qt/HistoryWindow.h"

#include "qt/HistoryChartWidget.h"
#include "qt/HistoryPainting.h"
#include "qt/HistoryStripWidget.h"
#include "qt/MainWindow.h"
#include "qt/ValueList.h"
#include "trainer/history/StripLayout.h"

#include <QApplication>
#include <QDeadlineTimer>
#include <QFile>
#include <QFileDialog>
#include <QLabel>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

namespace {

constexpr trainer::TickCount kStart = 10'000;

const QByteArray kHeader = QByteArrayLiteral("\xEF\xBB\xBF") +
                           QStringLiteral("№;Время, с;Событие;Задержка, мс\r\n").toUtf8();

class HistoryWindowTest : public ::testing::Test {
protected:
    HistoryWindowTest() {
        history.SetOnChange([this] { window.Refresh(); });
    }

    void SetUp() override {
        window.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    }

    void Remove(trainer::TickCount landing, std::uint32_t delay) {
        history.DotLanded(landing);
        history.DotRemoved(landing + delay, delay);
    }

    QString Figure(int row) {
        return window.findChild<QLabel*>(QStringLiteral("figure%1").arg(row))->text();
    }

    // Where the engine puts the last removal's strong mark, in the window's pixels; 50
    // pixels along the axis without one.
    QPoint LastMarkPoint() {
        auto* strip = window.findChild<HistoryStripWidget*>(QStringLiteral("historyStrip"));
        const trainer::history::StripDrawing drawing =
            trainer::history::LayOutStrip(history, history_painting::AreaOf(*strip));
        const int x = drawing.recentMarks.empty() ? drawing.axis.from.x + 50
                                                  : drawing.recentMarks.back().from.x;
        return strip->mapTo(&window, QPoint(x, (drawing.earlyZone.top + drawing.axis.from.y) / 2));
    }

    // The colour on screen at `point` once the event loop has run, waiting up to a second
    // for `expected`. Read from what the window's last paint left on screen (the
    // offscreen platform's backing store), not by painting it afresh as QWidget::grab()
    // would: a change that asked for no repaint stays unseen.
    QColor OnScreenSettlingTo(QPoint point, const QColor& expected) {
        const QDeadlineTimer deadline(1000);
        for (;;) {
            QApplication::processEvents();
            const QColor seen =
                window.screen()->grabWindow(window.winId()).toImage().pixelColor(point);
            if (seen == expected || deadline.hasExpired()) {
                return seen;
            }
            QTest::qWait(10);
        }
    }

    trainer::history::RemovalHistory history{kStart};
    HistoryWindow window{history};
};

TEST_F(HistoryWindowTest, IsAnOrdinaryResizableWindow) {
    EXPECT_EQ(window.windowTitle(), QStringLiteral("История снятий"));
    EXPECT_NE(window.minimumSize(), window.maximumSize());
    EXPECT_FALSE(window.windowFlags().testFlag(Qt::WindowStaysOnTopHint));
    EXPECT_FALSE(window.windowFlags().testFlag(Qt::FramelessWindowHint));
    EXPECT_EQ(window.findChild<QPushButton*>(QStringLiteral("saveButton"))->text(),
              QStringLiteral("Сохранить…"));
}

TEST_F(HistoryWindowTest, ShowsARemovalAsItComes) {
    EXPECT_EQ(Figure(0), QStringLiteral("0"));
    EXPECT_EQ(Figure(3), QStringLiteral("—"));
    const QColor background = history_painting::ToQColor(trainer::history::colours::kBackground);
    const QColor recent = history_painting::ToQColor(trainer::history::colours::kRecent);
    EXPECT_EQ(OnScreenSettlingTo(LastMarkPoint(), background), background);

    Remove(kStart + 6025, 140);
    Remove(kStart + 15'050, 60);
    history.CureTooEarly(kStart + 20'000);
    const QPoint mark = LastMarkPoint();
    EXPECT_EQ(OnScreenSettlingTo(mark, recent), recent);

    const QString expected[] = {"2", "1", "0", "60", "100", "100", "40", "100"};
    for (int row = 0; row < 8; ++row) {
        EXPECT_EQ(Figure(row), expected[row]) << "figure " << row;
    }
}

TEST_F(HistoryWindowTest, EmptiesOnAReset) {
    const QColor background = history_painting::ToQColor(trainer::history::colours::kBackground);
    const QColor recent = history_painting::ToQColor(trainer::history::colours::kRecent);
    Remove(kStart + 6025, 140);
    const QPoint mark = LastMarkPoint();
    ASSERT_EQ(OnScreenSettlingTo(mark, recent), recent);

    history.StatisticsReset();
    // Where the mark stood.
    EXPECT_EQ(OnScreenSettlingTo(mark, background), background);
    EXPECT_EQ(Figure(0), QStringLiteral("0"));
    EXPECT_EQ(Figure(4), QStringLiteral("—"));
}

TEST_F(HistoryWindowTest, SavesTheEventsWhereTheUserSays) {
    Remove(kStart + 6025, 140);
    history.CureTooEarly(kStart + 12'050);
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const QString path = folder.filePath(QStringLiteral("история.csv"));

    QTest::mouseClick(window.findChild<QPushButton*>(QStringLiteral("saveButton")), Qt::LeftButton);
    auto* dialog = window.findChild<QFileDialog*>(QStringLiteral("saveDialog"));
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->acceptMode(), QFileDialog::AcceptSave);
    dialog->selectFile(path);
    static_cast<QDialog*>(dialog)->accept(); // public there, as a user's OK is

    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), kHeader + QStringLiteral("1;6,165;снят;140\r\n"
                                                       "2;12,050;рано;\r\n")
                                            .toUtf8());
}

TEST_F(HistoryWindowTest, SaysSoWhenItCannotSave) {
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const QString path = folder.filePath(QStringLiteral("нет такой папки/история.csv"));
    EXPECT_FALSE(window.SaveTo(path));
    EXPECT_FALSE(QFile::exists(path));
    auto* box = window.findChild<QMessageBox*>(QStringLiteral("saveFailedBox"));
    ASSERT_NE(box, nullptr);
    EXPECT_TRUE(box->text().startsWith(QStringLiteral("Не удалось сохранить файл ")));
    EXPECT_TRUE(box->text().contains(path));
}

// The main window asks for the history in its own words, by both ways.
TEST(MainWindowHistory, IsAskedForFromTheStatisticsMenuAndByCtrlH) {
    MainWindow main;
    main.show();
    main.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&main));
    QSignalSpy asked(&main, &MainWindow::historyRequested);

    auto* list = main.findChild<ValueList*>(QStringLiteral("statisticsList"));
    QContextMenuEvent rightClick(QContextMenuEvent::Mouse, QPoint(20, 20),
                                 list->viewport()->mapToGlobal(QPoint(20, 20)));
    QApplication::sendEvent(list->viewport(), &rightClick);
    auto* menu = main.findChild<QMenu*>(QStringLiteral("statisticsMenu"));
    ASSERT_NE(menu, nullptr);
    ASSERT_EQ(menu->actions().size(), 1);
    EXPECT_EQ(menu->actions().front()->text(), QStringLiteral("История снятий…"));
    EXPECT_EQ(asked.count(), 0) << "the menu alone asks nothing";
    menu->actions().front()->trigger();
    EXPECT_EQ(asked.count(), 1);
    menu->close();

    QTest::keyClick(&main, Qt::Key_H, Qt::ControlModifier);
    EXPECT_EQ(asked.count(), 2);
}

} // namespace
