// SPDX-License-Identifier: MIT
#include "ProgramFixture.h"
#include "trainer/CastClock.h"
#include "trainer/text/Texts.h"

#include <QApplication>
#include <QHeaderView>
#include <QImage>
#include <QScreen>
#include <QTimer>
#include <functional>
#include <utility>

namespace {

// Checks the main window as the program first shows it and as a user handles it: places, texts,
// colours, tab order, starting values, minimizing and closing. The fixed properties are held in
// tables of ControlPlace and LabelText rows, which pair a control with what is expected of it, and
// loops compare them. The other tests send clicks and keys or compare pixels on screen. The
// controls come from the fixture's `controls`, the windows and timers from its `program`.
struct ControlPlace {
    const char* name;
    const QWidget* control;
    QRect geometry;
};

// A row of the label table. The text is held as UTF-8 and converted with QString::fromUtf8 before
// it is compared. The label belongs to the fixture and is only pointed to.
struct LabelText {
    const char* name;
    const QLabel* label;
    const char* text;
    QColor colour;
};

} // namespace

using MainWindowTest = ProgramFixture;

TEST_F(MainWindowTest, IsFixedBlackAndPlaced) {
    MainWindow& mainWindow = program.Main();
    EXPECT_EQ(mainWindow.windowTitle(), QStringLiteral("Тренажер ворнеля"));
    EXPECT_EQ(mainWindow.geometry().size(), QSize(586, 259));
    // Equal minimum and maximum sizes leave the window nothing to resize to.
    EXPECT_EQ(mainWindow.minimumSize(), mainWindow.maximumSize()) << "the window cannot be resized";
    EXPECT_EQ(mainWindow.pos(), QPoint(759, 495));
    EXPECT_EQ(mainWindow.palette().color(QPalette::Window), QColor(Qt::black));
    EXPECT_FALSE(mainWindow.windowFlags().testFlag(Qt::WindowMinMaxButtonsHint));
    EXPECT_TRUE(mainWindow.windowFlags().testFlag(Qt::WindowCloseButtonHint));
    EXPECT_EQ(mainWindow.font().pixelSize(), 11);
    EXPECT_EQ(mainWindow.font().families().front(), QStringLiteral("MS Sans Serif"));
}

TEST_F(MainWindowTest, EveryControlSitsAtItsPlace) {
    // The rectangles are x, y, width and height, relative to the control's parent.
    const ControlPlace places[] = {
        {"repeatBox", &controls.repeatBox, {28, 36, 121, 21}},
        {"pauseEdit", &controls.pauseEdit, {144, 36, 57, 21}},
        {"mobCastTimeEdit", &controls.mobCastTimeEdit, {144, 64, 105, 21}},
        {"charCastTimeEdit", &controls.charCastTimeEdit, {144, 116, 105, 21}},
        {"reuseTimeEdit", &controls.reuseTimeEdit, {144, 140, 105, 21}},
        {"statisticsList", &controls.statisticsList, {260, 28, 309, 157}},
        {"resetButton", &controls.resetButton, {412, 192, 75, 25}},
        {"copyButton", &controls.copyButton, {492, 192, 75, 25}},
        {"creditLabel", &controls.creditLabel, {4, 240, 175, 13}},
    };
    for (const ControlPlace& place : places) {
        EXPECT_EQ(place.control->geometry(), place.geometry) << place.name;
    }
    // Labels sized to their texts: as wide as the classic face made them, or a pixel or
    // two wider where the stand-in face needs it.
    const ControlPlace labels[] = {
        {"mobLabel", &controls.mobLabel, {28, 20, 24, 13}},
        {"mobCastTimeLabel", &controls.mobCastTimeLabel, {28, 68, 80, 13}},
        {"charLabel", &controls.charLabel, {28, 100, 29, 13}},
        {"charCastTimeLabel", &controls.charCastTimeLabel, {28, 120, 80, 13}},
        {"reuseTimeLabel", &controls.reuseTimeLabel, {28, 144, 77, 13}},
        {"statisticsLabel", &controls.statisticsLabel, {260, 8, 58, 13}},
    };
    // The place and the height must match exactly, while the width may be up to 3 pixels over: a
    // label designed at 24 passes from 24 to 27.
    for (const ControlPlace& label : labels) {
        EXPECT_EQ(label.control->pos(), label.geometry.topLeft()) << label.name;
        EXPECT_EQ(label.control->height(), label.geometry.height()) << label.name;
        EXPECT_GE(label.control->width(), label.geometry.width()) << label.name;
        EXPECT_LE(label.control->width(), label.geometry.width() + 3) << label.name;
    }
    // This label is empty at the start, so only its corner is checked.
    EXPECT_EQ(controls.resultLabel.pos(), QPoint(32, 188));
}

TEST_F(MainWindowTest, LabelsCarryTheirTextsAndColours) {
    const QColor yellow(Qt::yellow);
    const LabelText labels[] = {
        {"mobLabel", &controls.mobLabel, "Моб:", yellow},
        {"mobCastTimeLabel", &controls.mobCastTimeLabel, "Скорость каста", yellow},
        {"charLabel", &controls.charLabel, "Перс:", yellow},
        {"charCastTimeLabel", &controls.charCastTimeLabel, "Скорость каста", yellow},
        {"reuseTimeLabel", &controls.reuseTimeLabel, "Время повтора", yellow},
        {"statisticsLabel", &controls.statisticsLabel, "Статистика", yellow},
        {"resultLabel", &controls.resultLabel, "", QColor(Qt::red)},
    };
    for (const LabelText& expected : labels) {
        const QLabel& label = *expected.label;
        EXPECT_EQ(label.text(), QString::fromUtf8(expected.text)) << expected.name;
        EXPECT_EQ(label.palette().color(QPalette::WindowText), expected.colour) << expected.name;
        // An unfilled label lets the window's black show through behind its text.
        EXPECT_FALSE(label.autoFillBackground()) << expected.name << " is transparent";
    }
    EXPECT_EQ(controls.creditLabel.palette().color(QPalette::WindowText), QColor(0, 128, 128));
    EXPECT_FALSE(controls.creditLabel.text().isEmpty());
    EXPECT_EQ(controls.repeatBox.text(), QStringLiteral("Кастует с паузой"));
    EXPECT_EQ(controls.repeatBox.palette().color(QPalette::WindowText), yellow);
    EXPECT_EQ(controls.resetButton.text(), QStringLiteral("Сбросить"));
    EXPECT_EQ(controls.copyButton.text(), QStringLiteral("Копировать"));
}

TEST_F(MainWindowTest, LabelTextsFitTheirPlaces) {
    for (const QLabel* label : {&controls.mobLabel, &controls.mobCastTimeLabel, &controls.charLabel,
                                &controls.charCastTimeLabel, &controls.reuseTimeLabel,
                                &controls.statisticsLabel, &controls.creditLabel}) {
        // The ink, not the advance: a colon's spacing may end beyond the label.
        EXPECT_LT(label->fontMetrics().tightBoundingRect(label->text()).right(), label->width())
            << label->text().toStdString() << " is cut off";
    }
}

TEST_F(MainWindowTest, TabOrderRunsThroughTheControlsFromTheRepeatBox) {
    MainWindow& mainWindow = program.Main();
    const std::vector<QWidget*> order = {&controls.repeatBox,       &controls.pauseEdit,
                                         &controls.mobCastTimeEdit, &controls.charCastTimeEdit,
                                         &controls.reuseTimeEdit,   &controls.statisticsList,
                                         &controls.resetButton,     &controls.copyButton};
    // Only an active window has a focus widget, so the tab order cannot be followed before this.
    mainWindow.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&mainWindow));
    EXPECT_EQ(QApplication::focusWidget(), &controls.repeatBox);
    // The first stop is checked above, so the loop starts from the second.
    for (std::size_t i = 1; i < order.size(); ++i) {
        // The key goes to whatever holds the focus now, so each stop is reached from the one
        // before, as a user would.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        EXPECT_TRUE(order[i]->hasFocus()) << "tab stop " << i;
    }
    for (const QLabel* label : {&controls.mobLabel, &controls.creditLabel, &controls.resultLabel}) {
        EXPECT_EQ(label->focusPolicy(), Qt::NoFocus);
    }
}

TEST_F(MainWindowTest, StartsInTheStartingState) {
    EXPECT_FALSE(controls.repeatBox.isChecked());
    EXPECT_TRUE(controls.resetButton.isEnabled());
    EXPECT_TRUE(controls.cureButton.isEnabled());
    EXPECT_FALSE(controls.resultLabel.isVisible());
    EXPECT_TRUE(controls.resultLabel.text().isEmpty());
    EXPECT_TRUE(Lines().empty());
    // The list keeps one row even without lines, so its row count does not tell whether it is
    // empty.
    EXPECT_EQ(controls.statisticsList.rowCount(), 1);
    EXPECT_EQ(program.MobBar().Bar().Position(), 0);
    EXPECT_EQ(program.MobBar().Bar().Text(), "");
    EXPECT_EQ(program.CharBar().Bar().Position(), 0);
    EXPECT_EQ(program.CharBar().Bar().Text(), "");

    EXPECT_FALSE(program.MobTimer().Enabled());
    EXPECT_EQ(program.MobTimer().Interval(), trainer::kCastTickMs);
    EXPECT_FALSE(program.PauseTimer().isActive());
    // The edits hold seconds and the timers milliseconds: a pause of 3 gives 3000 here, and a
    // reuse time of 2.5 gives 2500 below.
    EXPECT_EQ(program.PauseTimer().interval(), 3000);
    EXPECT_FALSE(program.CharTimer().Enabled());
    EXPECT_EQ(program.CharTimer().Interval(), trainer::kCastTickMs);
    EXPECT_FALSE(program.ReuseTimer().Enabled());
    EXPECT_EQ(program.ReuseTimer().Interval(), 2500U);

    EXPECT_EQ(controls.pauseEdit.Value(), 3);
    EXPECT_EQ(controls.mobCastTimeEdit.Value(), 6);
    // 0.5 and 2.5 have exact binary forms, so they can be compared without a tolerance.
    EXPECT_EQ(controls.charCastTimeEdit.Value(), 0.5);
    EXPECT_EQ(controls.reuseTimeEdit.Value(), 2.5);
    EXPECT_EQ(controls.pauseEdit.FastUpButton(), nullptr) << "the pause has no fast buttons";
    EXPECT_NE(controls.mobCastTimeEdit.FastUpButton(), nullptr);
}

TEST_F(MainWindowTest, ShowingTheWindowAgainKeepsTheState) {
    // The reset writes to the list, which gives the window a state that it could lose.
    QTest::mouseClick(&controls.resetButton, Qt::LeftButton);
    ASSERT_FALSE(Lines().empty());
    // The window is shown again in two ways, out of a minimize and out of a hide, and neither may
    // set the starting state anew.
    program.Main().showMinimized();
    program.Main().showNormal();
    program.Main().hide();
    program.Main().show();
    EXPECT_FALSE(Lines().empty()) << "the starting state is set at the first show only";
}

TEST_F(MainWindowTest, MinimizingHidesTheFloatingWindowsAndRestoringShowsThem) {
    const std::vector<QWidget*> floating = {&program.MobBar(), &program.CharBar(),
                                            &program.CureButton()};
    program.Main().showMinimized();
    // Checked without waiting, so the floating windows must follow within the call that minimizes
    // or restores the main window.
    for (const QWidget* window : floating) {
        EXPECT_FALSE(window->isVisible());
    }
    program.Main().showNormal();
    for (const QWidget* window : floating) {
        EXPECT_TRUE(window->isVisible());
    }
}

TEST_F(MainWindowTest, ClosingItMidCastEndsTheLoopWithExitCodeZero) {
    QTest::mouseClick(&controls.repeatBox, Qt::LeftButton);
    QTest::mouseClick(&controls.cureButton, Qt::LeftButton);
    // Both casts must be under way, or the close would not come in the middle of one.
    ASSERT_TRUE(program.MobTimer().Enabled());
    ASSERT_TRUE(program.CharTimer().Enabled());
    // After 100 ms the character's cast of 0.5 s and the mob's of 6 s are both still running.
    QTimer::singleShot(100, &program.Main(), &QWidget::close);
    QTimer watchdog;
    watchdog.setSingleShot(true);
    // Ends the loop with code 1 if the close has not done so within five seconds; without it a
    // failure would hang the test.
    watchdog.callOnTimeout([] { QCoreApplication::exit(1); });
    watchdog.start(5000);
    EXPECT_EQ(QApplication::exec(), 0);
    // The windows are freed at the end of the test with the timers still switched on:
    // the fixture's end is the program's end.
}

// The design's repeat box reaches 5 px into the pause edit. Whatever makes the box
// repaint (the focus, the pointer over it, a click) leaves the edit's border and digit
// as the edit draws them.
TEST_F(MainWindowTest, TheRepeatBoxNeverPaintsOverThePauseEdit) {
    MainWindow& mainWindow = program.Main();
    const QRect edit = controls.pauseEdit.geometry();
    // Guards the premise: the box runs from 28 to 149 and the edit starts at 144. Without those
    // shared pixels, the comparisons below would prove nothing.
    ASSERT_FALSE((controls.repeatBox.geometry() & edit).isEmpty()) << "the design's overlap";
    // Handles the pending repaints first, then cuts the edit's rectangle out of what the window
    // shows. Both pictures are turned into one format, since images of different formats would not
    // compare reliably.
    const auto onScreen = [&mainWindow, &edit] {
        QApplication::processEvents();
        return mainWindow.screen()
            ->grabWindow(mainWindow.winId())
            .toImage()
            .copy(edit)
            .convertToFormat(QImage::Format_RGB32);
    };
    // The edit drawn by itself, with no neighbour over it. It is drawn anew for each comparison,
    // so it has the same state as the edit on screen.
    const auto asDrawn = [this] {
        return controls.pauseEdit.grab().toImage().convertToFormat(QImage::Format_RGB32);
    };
    // A point near the box's left end, well away from the shared strip, which starts at 144 - 28 =
    // 116 in the box's coordinates.
    const QPoint box(7, controls.repeatBox.height() / 2);
    // Each step acts on the state the one before left behind. The two clicks switch the box on and
    // off again, so both looks of it are compared.
    const std::pair<const char*, std::function<void()>> repaints[] = {
        {"focus", [this] { controls.repeatBox.setFocus(Qt::TabFocusReason); }},
        {"hover", [this, box] { QTest::mouseMove(&controls.repeatBox, box); }},
        {"click", [this, box] { QTest::mouseClick(&controls.repeatBox, Qt::LeftButton, {}, box); }},
        {"click again",
         [this, box] { QTest::mouseClick(&controls.repeatBox, Qt::LeftButton, {}, box); }},
        {"whole box", [this] { controls.repeatBox.repaint(); }},
    };
    for (const auto& [name, repaint] : repaints) {
        SCOPED_TRACE(name);
        repaint();
        EXPECT_EQ(onScreen(), asDrawn());
    }
    EXPECT_FALSE(controls.repeatBox.isChecked()) << "both clicks reached the box";
}
