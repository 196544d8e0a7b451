// SPDX-License-Identifier: MIT
#include "qt/Program.h"

#include "qt/Clipboard.h"
#include "trainer/WindowPlace.h"

#include <QApplication>
#include <QScreen>
#include <QStyle>
#include <vector>

namespace {

constexpr int kStillMs = 300;

trainer::PixelRect ToPixelRect(const QRect& rect) {
    return {rect.x(), rect.y(), rect.width(), rect.height()};
}

QRect ToQRect(const trainer::PixelRect& rect) {
    return {rect.Left, rect.Top, rect.Width, rect.Height};
}

std::vector<trainer::PixelRect> AvailableScreenAreas() {
    std::vector<trainer::PixelRect> areas;
    for (const QScreen* screen : QGuiApplication::screens()) {
        areas.push_back(ToPixelRect(screen->availableGeometry()));
    }
    return areas;
}

trainer::WindowKeeping FloatingKeeping(const QWidget& window) {
    return {window.minimumWidth(), window.minimumHeight(),
            [](const trainer::PixelRect& place) { return place; }};
}

} // namespace

Program::Program(const QString& settingsFile)
    : trainer_(trainer::TrainerParts{mobBarWindow_.Bar(), charBarWindow_.Bar(), mobTimerSwitch_,
                                     pauseTimerSwitch_, charTimerSwitch_, reuseTimerSwitch_, *this,
                                     clock_}) {
    WireTimers();
    WireWindows();
    if (!settingsFile.isEmpty()) {
        memory_.emplace(settingsFile);
        Recall();
        WireMemory();
    }
    mobBarWindow_.show();
    charBarWindow_.show();
    cureButtonWindow_.show();
}

Program::~Program() {
    // A drag that ended just before the close is kept too.
    if (keepTimer_.isActive()) {
        KeepNow();
    }
    mobTimer_.SetEnabled(false);
    pauseTimer_.stop();
    charTimer_.SetEnabled(false);
    reuseTimer_.SetEnabled(false);
}

void Program::Show() {
    mainWindow_.show();
}

void Program::WireTimers() {
    // A cast's end is stamped with the instant of the tick that found its bar full.
    mobTimer_.SetOnTimer([this](TPrecisionTimer& timer) {
        clock_.DuringTick(timer.TickDue(), [this] { trainer_.OnMobTick(); });
    });
    QObject::connect(&pauseTimer_, &QTimer::timeout, &wiring_, [this] { trainer_.OnPauseTick(); });
    charTimer_.SetOnTimer([this](TPrecisionTimer& timer) {
        clock_.DuringTick(timer.TickDue(), [this] { trainer_.OnCharTick(); });
    });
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

void Program::Recall() {
    const std::vector<trainer::PixelRect> screens = AvailableScreenAreas();
    const trainer::RememberedState state = memory_->Recall(DesignState(), Keeping(), screens);
    mainWindow_.ShowSettings({state.Pause, state.MobCast, state.CharCast, state.Reuse});
    trainer_.SetPause(state.Pause);
    trainer_.SetMobCastTime(state.MobCast);
    trainer_.SetCureCastTime(state.CharCast);
    trainer_.SetReuseTime(state.Reuse);
    // A remembered place is a place asked for like the design's: the same rule keeps it
    // on the usable desktop.
    opened_ = state;
    for (trainer::PixelRect* place :
         {&opened_.MainWindow, &opened_.MobBar, &opened_.CharBar, &opened_.CureButton}) {
        *place = trainer::FitToScreens(*place, screens);
    }
    mainWindow_.move(ToQRect(opened_.MainWindow).topLeft());
    mobBarWindow_.PlaceAt(ToQRect(opened_.MobBar));
    charBarWindow_.PlaceAt(ToQRect(opened_.CharBar));
    cureButtonWindow_.PlaceAt(ToQRect(opened_.CureButton));
}

void Program::WireMemory() {
    for (QWidget* window : std::initializer_list<QWidget*>{&mainWindow_, &mobBarWindow_,
                                                           &charBarWindow_, &cureButtonWindow_}) {
        geometryWatch_.Watch(*window);
    }
    keepTimer_.setSingleShot(true);
    keepTimer_.setInterval(kStillMs);
    QObject::connect(&geometryWatch_, &GeometryWatch::changed, &keepTimer_,
                     qOverload<>(&QTimer::start));
    QObject::connect(&keepTimer_, &QTimer::timeout, &wiring_, [this] { KeepNow(); });
    // After the trainer has taken the new value (connected earlier).
    MainWindow* main = &mainWindow_;
    const auto keep = [this] { KeepNow(); };
    QObject::connect(main, &MainWindow::pauseChanged, &wiring_, keep);
    QObject::connect(main, &MainWindow::mobCastTimeChanged, &wiring_, keep);
    QObject::connect(main, &MainWindow::cureCastTimeChanged, &wiring_, keep);
    QObject::connect(main, &MainWindow::reuseTimeChanged, &wiring_, keep);
}

void Program::KeepNow() {
    keepTimer_.stop();
    memory_->Keep(RememberedNow());
}

trainer::RememberedState Program::DesignState() const {
    const trainer::Settings& settings = trainer_.CurrentSettings();
    return {settings.Pause,
            settings.MobCast,
            settings.CharCast,
            settings.Reuse,
            ToPixelRect(mainWindow_.frameGeometry()),
            ToPixelRect(mobBarWindow_.geometry()),
            ToPixelRect(charBarWindow_.geometry()),
            ToPixelRect(cureButtonWindow_.geometry())};
}

trainer::RememberedState Program::RememberedNow() const {
    const trainer::Settings& settings = trainer_.CurrentSettings();
    const auto place = [](const FloatingWindow& window, const trainer::PixelRect& opened) {
        return window.PlacedByUser() ? ToPixelRect(window.geometry()) : opened;
    };
    return {settings.Pause,
            settings.MobCast,
            settings.CharCast,
            settings.Reuse,
            ToPixelRect(mainWindow_.frameGeometry()),
            place(mobBarWindow_, opened_.MobBar),
            place(charBarWindow_, opened_.CharBar),
            place(cureButtonWindow_, opened_.CureButton)};
}

trainer::WindowsKeeping Program::Keeping() const {
    // The main window is taken by its caption, which its frame has at the top.
    const int caption = QApplication::style()->pixelMetric(QStyle::PM_TitleBarHeight);
    const QRect handle = cureButtonWindow_.DragHandle();
    return {{1, 1,
             [caption](const trainer::PixelRect& place) {
                 return trainer::PixelRect{place.Left, place.Top, place.Width, caption};
             }},
            FloatingKeeping(mobBarWindow_),
            FloatingKeeping(charBarWindow_),
            {cureButtonWindow_.minimumWidth(), cureButtonWindow_.minimumHeight(),
             [handle](const trainer::PixelRect& place) {
                 return trainer::PixelRect{place.Left + handle.left(), place.Top + handle.top(),
                                           place.Width - handle.left(), place.Height};
             }}};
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
