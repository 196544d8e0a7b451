// SPDX-License-Identifier: MIT
#include "ProgramFixture.h"
#include "trainer/CastClock.h"
#include "trainer/Texts.h"

#include <QApplication>
#include <QHeaderView>
#include <QTimer>

namespace {

struct ControlPlace {
    const char* name;
    const QWidget* control;
    QRect geometry;
};

struct LabelText {
    const char* name;
    const QLabel* label;
    const char* text;
    QColor colour;
};

} // namespace

TEST_F(ProgramFixture, MainWindowIsFixedBlackAndPlaced) {
    TfMain& fMain = windows.fMain;
    EXPECT_EQ(fMain.windowTitle(), QStringLiteral("Тренажер ворнеля"));
    EXPECT_EQ(fMain.geometry().size(), QSize(586, 259));
    EXPECT_EQ(fMain.minimumSize(), fMain.maximumSize()) << "the window cannot be resized";
    EXPECT_EQ(fMain.pos(), QPoint(759, 495));
    EXPECT_EQ(fMain.palette().color(QPalette::Window), QColor(Qt::black));
    EXPECT_FALSE(fMain.windowFlags().testFlag(Qt::WindowMinMaxButtonsHint));
    EXPECT_TRUE(fMain.windowFlags().testFlag(Qt::WindowCloseButtonHint));
    EXPECT_EQ(fMain.font().pixelSize(), 11);
    EXPECT_EQ(fMain.font().families().front(), QStringLiteral("MS Sans Serif"));
}

TEST_F(ProgramFixture, EveryControlSitsAtItsPlace) {
    const TfMain& fMain = windows.fMain;
    const ControlPlace places[] = {
        {"cbDoCast", fMain.cbDoCast, {28, 36, 121, 21}},
        {"sePause", fMain.sePause, {144, 36, 57, 21}},
        {"seMobCast", fMain.seMobCast, {144, 64, 105, 21}},
        {"seCharCast", fMain.seCharCast, {144, 116, 105, 21}},
        {"seReuse", fMain.seReuse, {144, 140, 105, 21}},
        {"veStat", fMain.veStat, {260, 28, 309, 157}},
        {"bbClearStat", fMain.bbClearStat, {412, 192, 75, 25}},
        {"BitBtn1", fMain.BitBtn1, {492, 192, 75, 25}},
        {"Label9", fMain.Label9, {4, 240, 175, 13}},
    };
    for (const ControlPlace& place : places) {
        EXPECT_EQ(place.control->geometry(), place.geometry) << place.name;
    }
    // Labels sized to their texts: as wide as the classic face made them, or a pixel or
    // two wider where the stand-in face needs it.
    const ControlPlace labels[] = {
        {"Label1", fMain.Label1, {28, 20, 24, 13}},  {"Label2", fMain.Label2, {28, 68, 80, 13}},
        {"Label4", fMain.Label4, {28, 100, 29, 13}}, {"Label5", fMain.Label5, {28, 120, 80, 13}},
        {"Label7", fMain.Label7, {28, 144, 77, 13}}, {"Label8", fMain.Label8, {260, 8, 58, 13}},
    };
    for (const ControlPlace& label : labels) {
        EXPECT_EQ(label.control->pos(), label.geometry.topLeft()) << label.name;
        EXPECT_EQ(label.control->height(), label.geometry.height()) << label.name;
        EXPECT_GE(label.control->width(), label.geometry.width()) << label.name;
        EXPECT_LE(label.control->width(), label.geometry.width() + 3) << label.name;
    }
    EXPECT_EQ(fMain.Label10->pos(), QPoint(32, 188));
}

TEST_F(ProgramFixture, LabelsCarryTheirTextsAndColours) {
    const TfMain& fMain = windows.fMain;
    const QColor yellow(Qt::yellow);
    const LabelText labels[] = {
        {"Label1", fMain.Label1, "Моб:", yellow},
        {"Label2", fMain.Label2, "Скорость каста", yellow},
        {"Label4", fMain.Label4, "Перс:", yellow},
        {"Label5", fMain.Label5, "Скорость каста", yellow},
        {"Label7", fMain.Label7, "Время повтора", yellow},
        {"Label8", fMain.Label8, "Статистика", yellow},
        {"Label10", fMain.Label10, "", QColor(Qt::red)},
    };
    for (const LabelText& expected : labels) {
        const QLabel& label = *expected.label;
        EXPECT_EQ(label.text(), QString::fromUtf8(expected.text)) << expected.name;
        EXPECT_EQ(label.palette().color(QPalette::WindowText), expected.colour) << expected.name;
        EXPECT_FALSE(label.autoFillBackground()) << expected.name << " is transparent";
    }
    EXPECT_EQ(windows.fMain.Label9->palette().color(QPalette::WindowText), QColor(0, 128, 128));
    EXPECT_FALSE(windows.fMain.Label9->text().isEmpty());
    EXPECT_EQ(windows.fMain.cbDoCast->text(), QStringLiteral("Кастует с паузой"));
    EXPECT_EQ(windows.fMain.cbDoCast->palette().color(QPalette::WindowText), yellow);
    EXPECT_EQ(windows.fMain.bbClearStat->text(), QStringLiteral("Сбросить"));
    EXPECT_EQ(windows.fMain.BitBtn1->text(), QStringLiteral("Копировать"));
}

TEST_F(ProgramFixture, LabelTextsFitTheirPlaces) {
    for (const QLabel* label :
         {windows.fMain.Label1, windows.fMain.Label2, windows.fMain.Label4, windows.fMain.Label5,
          windows.fMain.Label7, windows.fMain.Label8, windows.fMain.Label9}) {
        // The ink, not the advance: a colon's spacing may end beyond the label.
        EXPECT_LT(label->fontMetrics().tightBoundingRect(label->text()).right(), label->width())
            << label->text().toStdString() << " is cut off";
    }
}

TEST_F(ProgramFixture, TabOrderRunsThroughTheControlsFromTheRepeatBox) {
    TfMain& fMain = windows.fMain;
    const std::vector<QWidget*> order = {fMain.cbDoCast,    fMain.sePause, fMain.seMobCast,
                                         fMain.seCharCast,  fMain.seReuse, fMain.veStat,
                                         fMain.bbClearStat, fMain.BitBtn1};
    fMain.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&fMain));
    EXPECT_EQ(QApplication::focusWidget(), fMain.cbDoCast);
    for (std::size_t i = 1; i < order.size(); ++i) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        EXPECT_TRUE(order[i]->hasFocus()) << "tab stop " << i;
    }
    for (const QLabel* label : {fMain.Label1, fMain.Label9, fMain.Label10}) {
        EXPECT_EQ(label->focusPolicy(), Qt::NoFocus);
    }
}

TEST_F(ProgramFixture, StartsInTheStartingState) {
    TfMain& fMain = windows.fMain;
    EXPECT_FALSE(fMain.cbDoCast->isChecked());
    EXPECT_TRUE(fMain.bbClearStat->isEnabled());
    EXPECT_TRUE(windows.fButton.sbCure->isEnabled());
    EXPECT_FALSE(fMain.Label10->isVisible());
    EXPECT_TRUE(fMain.Label10->text().isEmpty());
    EXPECT_TRUE(Lines().empty());
    EXPECT_EQ(fMain.veStat->rowCount(), 1);
    EXPECT_EQ(windows.fMobProgressBar.pbMobCast->Model().Position(), 0);
    EXPECT_EQ(windows.fMobProgressBar.pbMobCast->Model().Text(), "");
    EXPECT_EQ(windows.fCharProgressBar.pbCharCast->Model().Position(), 0);
    EXPECT_EQ(windows.fCharProgressBar.pbCharCast->Model().Text(), "");

    EXPECT_FALSE(windows.fMobProgressBar.tMob->Enabled());
    EXPECT_EQ(windows.fMobProgressBar.tMob->Interval(), trainer::kCastTickMs);
    EXPECT_FALSE(fMain.tMobCastPause->isActive());
    EXPECT_EQ(fMain.tMobCastPause->interval(), 3000);
    EXPECT_FALSE(fMain.tChar->Enabled());
    EXPECT_EQ(fMain.tChar->Interval(), trainer::kCastTickMs);
    EXPECT_FALSE(fMain.tReuse->Enabled());
    EXPECT_EQ(fMain.tReuse->Interval(), 2500U);

    EXPECT_EQ(fMain.sePause->Value(), 3);
    EXPECT_EQ(fMain.seMobCast->Value(), 6);
    EXPECT_EQ(fMain.seCharCast->Value(), 0.5);
    EXPECT_EQ(fMain.seReuse->Value(), 2.5);
    EXPECT_EQ(fMain.sePause->FastUpButton(), nullptr) << "the pause has no fast buttons";
    EXPECT_NE(fMain.seMobCast->FastUpButton(), nullptr);
}

TEST_F(ProgramFixture, ShowingTheWindowAgainKeepsTheState) {
    QTest::mouseClick(windows.fMain.bbClearStat, Qt::LeftButton);
    ASSERT_FALSE(Lines().empty());
    windows.fMain.showMinimized();
    windows.fMain.showNormal();
    windows.fMain.hide();
    windows.fMain.show();
    EXPECT_FALSE(Lines().empty()) << "the starting state is set at the first show only";
}

TEST_F(ProgramFixture, MinimizingHidesTheFloatingWindowsAndRestoringShowsThem) {
    const std::vector<QWidget*> floating = {&windows.fMobProgressBar, &windows.fCharProgressBar,
                                            &windows.fButton};
    windows.fMain.showMinimized();
    for (const QWidget* window : floating) {
        EXPECT_FALSE(window->isVisible());
    }
    windows.fMain.showNormal();
    for (const QWidget* window : floating) {
        EXPECT_TRUE(window->isVisible());
    }
}

TEST_F(ProgramFixture, ClosingTheMainWindowMidCastEndsTheLoopWithExitCodeZero) {
    QTest::mouseClick(windows.fMain.cbDoCast, Qt::LeftButton);
    QTest::mouseClick(windows.fButton.sbCure, Qt::LeftButton);
    ASSERT_TRUE(windows.fMobProgressBar.tMob->Enabled());
    ASSERT_TRUE(windows.fMain.tChar->Enabled());
    QTimer::singleShot(100, &windows.fMain, &QWidget::close);
    QTimer watchdog;
    watchdog.setSingleShot(true);
    watchdog.callOnTimeout([] { QCoreApplication::exit(1); });
    watchdog.start(5000);
    EXPECT_EQ(QApplication::exec(), 0);
    // The windows are freed at the end of the test with the timers still switched on:
    // the fixture's end is the program's end.
}
