// SPDX-License-Identifier: MIT
#include "qt/Program.h"

#include "qt/Clipboard.h"

Program::Program()
    : trainer_(trainer::TrainerParts{mobBarWindow_.Bar(), charBarWindow_.Bar(), mobTimerSwitch_,
                                     pauseTimerSwitch_, charTimerSwitch_, reuseTimerSwitch_, *this,
                                     clock_}) {
    WireTimers();
    WireWindows();
    mobBarWindow_.show();
    charBarWindow_.show();
    cureButtonWindow_.show();
}

Program::~Program() {
    mobTimer_.SetEnabled(false);
    pauseTimer_.stop();
    charTimer_.SetEnabled(false);
    reuseTimer_.SetEnabled(false);
}

void Program::Show() {
    mainWindow_.show();
}

void Program::WireTimers() {
    mobTimer_.SetOnTimer([this](TPrecisionTimer&) { trainer_.OnMobTick(); });
    QObject::connect(&pauseTimer_, &QTimer::timeout, &wiring_, [this] { trainer_.OnPauseTick(); });
    charTimer_.SetOnTimer([this](TPrecisionTimer&) { trainer_.OnCharTick(); });
    reuseTimer_.SetOnTimer([this](TPrecisionTimer&) { trainer_.OnReuseTick(); });
}

void Program::WireWindows() {
    MainWindow* main = &mainWindow_;
    QObject::connect(main, &MainWindow::firstShown, &wiring_,
                     [this] { trainer_.EnterStartingState(); });
    QObject::connect(main, &MainWindow::minimizedChanged, &wiring_,
                     [this](bool minimized) { ShowFloatingWindows(!minimized); });
    QObject::connect(main, &MainWindow::repeatToggled, &wiring_,
                     [this](bool on) { trainer_.SetRepeating(on); });
    QObject::connect(main, &MainWindow::pauseChanged, &wiring_,
                     [this](int seconds) { trainer_.SetPause(seconds); });
    QObject::connect(main, &MainWindow::mobCastTimeChanged, &wiring_,
                     [this](double seconds) { trainer_.SetMobCastTime(seconds); });
    QObject::connect(main, &MainWindow::cureCastTimeChanged, &wiring_,
                     [this](double seconds) { trainer_.SetCureCastTime(seconds); });
    QObject::connect(main, &MainWindow::reuseTimeChanged, &wiring_,
                     [this](double seconds) { trainer_.SetReuseTime(seconds); });
    QObject::connect(main, &MainWindow::resetClicked, &wiring_,
                     [this] { trainer_.ClearStatistics(); });
    QObject::connect(main, &MainWindow::copyClicked, &wiring_,
                     [this] { CopyLinesToClipboard(trainer_.StatisticsLines()); });
    QObject::connect(&cureButtonWindow_, &CureButtonWindow::cureRequested, &wiring_,
                     [this] { trainer_.StartCure(); });
}

void Program::ShowFloatingWindows(bool shown) {
    if (shown == floatingWindowsShown_) {
        return;
    }
    floatingWindowsShown_ = shown;
    mobBarWindow_.setVisible(shown);
    charBarWindow_.setVisible(shown);
    cureButtonWindow_.setVisible(shown);
}

void Program::ShowResult(const std::string& caption, bool visible) {
    mainWindow_.ShowResult(caption, visible);
}

void Program::ShowStatistics(const std::vector<std::string>& lines) {
    mainWindow_.ShowStatistics(lines);
}

void Program::SetCureEnabled(bool enabled) {
    cureButtonWindow_.SetCureEnabled(enabled);
}

void Program::SetResetEnabled(bool enabled) {
    mainWindow_.SetResetEnabled(enabled);
}
