// SPDX-License-Identifier: MIT
#include "qt/Program.h"

#include "qt/Clipboard.h"
#include "qt/CureKeyChooser.h"
#include "trainer/input/CureKeyTexts.h"
#include "trainer/memory/StoredValueRules.h"

#include <QApplication>
#include <QScreen>
#include <QStyle>
#include <vector>

namespace {

// Joins the session, which holds the trainer's logic, to the windows. What the user does arrives
// as window signals and becomes calls on the session; the session answers through the functions
// this class implements, which pass texts, states and places on to the windows. Places cross that
// border as PixelRect and are turned into Qt's rectangles and back here. The signals are connected
// before any window shows, and the main window's first show starts the session.
trainer::PixelRect ToPixelRect(const QRect& rect) {
    return {rect.x(), rect.y(), rect.width(), rect.height()};
}

QRect ToQRect(const trainer::PixelRect& rect) {
    return {rect.Left, rect.Top, rect.Width, rect.Height};
}

} // namespace

// Members are built in the order they are declared, so session_ has to come before the two bars,
// which take their models from it, and windowSystem_ before the floating windows.
Program::Program(const QString& settingsFile)
    : session_(timers_, *this), mobBarWindow_(*windowSystem_, session_.MobBar()),
      charBarWindow_(*windowSystem_, session_.CharBar()), cureButtonWindow_(*windowSystem_) {
    ConnectWindows();
    session_.History().SetOnChange([this] { historyWindow_.Refresh(); });
    if (!settingsFile.isEmpty()) {
        memory_.emplace(settingsFile);
        // The session takes up the stored settings before the save folder is read from it, and the
        // folder is handed to the window before savedIn is connected.
        session_.Remember(memory_->Memory(), *this);
        historyWindow_.SetSaveFolder(QString::fromStdString(session_.SaveFolder()));
        QObject::connect(&historyWindow_, &HistoryWindow::savedIn, &wiring_,
                         [this](const QString& folder) {
                             // A folder the file could not give back is not remembered.
                             if (trainer::CheckStoredFolder(folder.toStdString()).Value) {
                                 session_.SetSaveFolder(folder.toStdString());
                             }
                         });
    } else {
        session_.ShowOn(*this);
    }
    // Connected only now, so that window moves made up to here are not reported to the session as
    // the user's.
    ConnectPlaces();
    mobBarWindow_.show();
    charBarWindow_.show();
    cureButtonWindow_.show();
}

// The body runs while the members still exist, so the session can still reach the windows through
// this object as it closes.
Program::~Program() {
    session_.Close();
    // The session outlives the window.
    session_.History().SetOnChange({});
}

void Program::Show() {
    // The first show emits firstShown, which starts the session; later shows do not start it
    // again.
    mainWindow_.show();
}

void Program::ConnectPlaces() {
    for (const trainer::ProgramWindow which : trainer::kProgramWindows) {
        QWidget* window = windows_[which];
        geometryWatch_.Watch(*window);
        desktopWatch_.Watch(*window);
        QObject::connect(&desktopWatch_, &DesktopWatch::windowShown, &wiring_,
                         [this, window, which](const QWidget* shown) {
                             // windowShown is one signal for all the watched windows, and each
                             // pass of the loop connects a handler of its own. The test lets only
                             // the handler of the window that was shown go on, so the session
                             // hears of it once, under the right name.
                             if (shown == window) {
                                 session_.WindowShown(which);
                             }
                         });
    }
    QObject::connect(&geometryWatch_, &GeometryWatch::changed, &wiring_,
                     [this] { session_.WindowMoved(); });
    QObject::connect(&desktopWatch_, &DesktopWatch::screensChanged, &wiring_,
                     [this] { session_.ScreensChanged(); });
}

void Program::ConnectWindows() {
    MainWindow* main = &mainWindow_;
    // wiring_ is the context of the connections: once it is destroyed, no handler runs any more,
    // which matters because the handlers use this object's members.
    QObject::connect(main, &MainWindow::firstShown, &wiring_, [this] { session_.Start(); });
    QObject::connect(main, &MainWindow::minimizedChanged, &wiring_,
                     [this](bool minimized) { session_.MainWindowMinimized(minimized); });
    QObject::connect(main, &MainWindow::historyRequested, &wiring_, [this] { ShowHistory(); });
    QObject::connect(main, &MainWindow::repeatToggled, &wiring_,
                     [this](bool on) { session_.SetRepeating(on); });
    QObject::connect(main, &MainWindow::pauseChanged, &wiring_,
                     [this](int seconds) { session_.SetPause(seconds); });
    QObject::connect(main, &MainWindow::mobCastTimeChanged, &wiring_,
                     [this](double seconds) { session_.SetMobCastTime(seconds); });
    QObject::connect(main, &MainWindow::charCastTimeChanged, &wiring_,
                     [this](double seconds) { session_.SetCharCastTime(seconds); });
    QObject::connect(main, &MainWindow::reuseTimeChanged, &wiring_,
                     [this](double seconds) { session_.SetReuseTime(seconds); });
    QObject::connect(main, &MainWindow::resetClicked, &wiring_,
                     [this] { session_.ClearStatistics(); });
    // The lines are taken from the session at the click, not read back from the list on the
    // screen.
    QObject::connect(main, &MainWindow::copyClicked, &wiring_,
                     [this] { CopyLinesToClipboard(session_.StatisticsLines()); });
    QObject::connect(&cureButtonWindow_, &CureButtonWindow::cureRequested, &wiring_,
                     [this] { session_.StartCure(); });
    QObject::connect(main, &MainWindow::cureKeyRequested, &wiring_, [this] { ChooseCureKey(); });
}

void Program::ChooseCureKey() {
    // Without a loop of its own, like the menu: the trainer's ticks go on behind it.
    auto* chooser = new CureKeyChooser(session_.CureKey(), &mainWindow_);
    // No pointer to the chooser is kept, so it must delete itself when closed. If it is still open
    // when the main window goes, its parent deletes it.
    chooser->setAttribute(Qt::WA_DeleteOnClose);
    QObject::connect(
        chooser, &CureKeyChooser::chosen, &wiring_,
        [this](std::optional<trainer::input::KeyChord> chord) { session_.SetCureKey(chord); });
    // open() returns at once, with the chooser modal to the main window. The answer comes later
    // through chosen, which is why that is connected first.
    chooser->open();
}

void Program::ShowCureKey(const std::optional<trainer::input::KeyChord>& bound) {
    mainWindow_.ShowCureKeyItem(trainer::input::texts::MenuItem(bound));
}

std::vector<trainer::PixelRect> Program::ScreenAreas() const {
    std::vector<trainer::PixelRect> areas;
    for (const QScreen* screen : QGuiApplication::screens()) {
        // The available area leaves out task bars and panels where the platform reports them, so
        // windows are fitted to the space that is left.
        areas.push_back(ToPixelRect(screen->availableGeometry()));
    }
    return areas;
}

trainer::WindowMetrics Program::Metrics() const {
    using enum trainer::ProgramWindow;
    trainer::WindowMetrics metrics;
    for (const trainer::ProgramWindow floating : trainer::kFloatingWindows) {
        metrics.Smallest[floating] = {windows_[floating]->minimumWidth(),
                                      windows_[floating]->minimumHeight()};
    }
    // A widget without a layout has no valid hint and gives -1 by -1; expandedTo turns that into 1
    // by 1, so the smallest size is always positive.
    const QSize historySmallest = historyWindow_.minimumSizeHint().expandedTo(QSize(1, 1));
    metrics.Smallest[HistoryWindow] = {historySmallest.width(), historySmallest.height()};
    // Qt does not tell a frame's caption before the window shows: the style's is the one
    // a window manager draws near enough.
    const int caption = QApplication::style()->pixelMetric(QStyle::PM_TitleBarHeight);
    metrics.MainCaption = caption;
    metrics.HistoryCaption = caption;
    // The floating windows' frames are their own: a window's size is its outer one.
    metrics.CureButtonOuter = {cureButtonWindow_.width(), cureButtonWindow_.height()};
    metrics.CureButtonHandle = ToPixelRect(cureButtonWindow_.DragHandle());
    return metrics;
}

// The places go in by position: main window, mob bar, character bar, cure button, history. That
// order must match the ProgramWindow names by which PlaceWindows looks them up. Unlike
// OuterPlaces, this gives the history a place even while it is hidden.
trainer::WindowPlaces Program::PlacesNow() const {
    // The history's size is the one it is given (a window manager may frame it otherwise
    // than the last one did), its place that of its frame.
    return {{ToPixelRect(mainWindow_.frameGeometry()), ToPixelRect(mobBarWindow_.Place()),
             ToPixelRect(charBarWindow_.Place()), ToPixelRect(cureButtonWindow_.Place()),
             ToPixelRect(historyWindow_.NormalPlace())},
            historyWindow_.isMaximized()};
}

void Program::PlaceWindows(const trainer::WindowPlaces& places) {
    using enum trainer::ProgramWindow;
    // value() throws when a place is missing, so the caller must give one for the main window and
    // each floating window; only the history's may be absent. The main window's size is fixed, so
    // just its corner is used.
    mainWindow_.move(ToQRect(places[MainWindow].value()).topLeft());
    mobBarWindow_.PlaceAt(ToQRect(places[MobBar].value()));
    charBarWindow_.PlaceAt(ToQRect(places[CharBar].value()));
    cureButtonWindow_.PlaceAt(ToQRect(places[CureButton].value()));
    // A maximized history stays where the system keeps it, its place the one it is
    // restored to; a hidden one shows maximized over the place it was given.
    if (places[HistoryWindow] && !historyWindow_.isMaximized()) {
        // move() takes the frame's corner and resize() the size inside the frame, the same pair
        // that NormalPlace gives. A history kept as 600 by 400 comes back as 600 by 400; were the
        // frame's size used here, the window would grow by its frame each time.
        const QRect history = ToQRect(*places[HistoryWindow]);
        historyWindow_.move(history.topLeft());
        historyWindow_.resize(history.size());
    }
    // This comes after the move and the resize, so the place just set is the one the window
    // returns to when it is no longer maximized. The other state flags are kept.
    if (places.HistoryMaximized && !historyWindow_.isVisible()) {
        historyWindow_.setWindowState(historyWindow_.windowState() | Qt::WindowMaximized);
    }
}

trainer::WindowPlaces Program::OuterPlaces() const {
    // The history is kept on the screens when it shows: closed, it is no one's concern,
    // and one never shown has no place yet.
    std::optional<trainer::PixelRect> history;
    if (historyWindow_.isVisible()) {
        history = ToPixelRect(windowSystem_->FramedGeometry(historyWindow_));
    }
    const auto framed = [this](const QWidget& window) {
        return ToPixelRect(windowSystem_->FramedGeometry(window));
    };
    // The order is that of PlacesNow, but these rectangles are the window system's framed ones,
    // size included. A hidden history leaves its entry empty.
    return {{framed(mainWindow_), framed(mobBarWindow_), framed(charBarWindow_),
             framed(cureButtonWindow_), history},
            historyWindow_.isMaximized()};
}

void Program::MoveWindows(const trainer::WindowMoves& moves) {
    using enum trainer::ProgramWindow;
    // A top-level window's position is its frame's.
    const auto move = [](QWidget& window, const std::optional<trainer::PixelRect>& place) {
        // A window without an entry stays where it is. Only the corner of the given rectangle is
        // used, so a move never changes a size.
        if (place) {
            window.move(place->Left, place->Top);
        }
    };
    const auto moveFloating = [](FloatingWindow& window,
                                 const std::optional<trainer::PixelRect>& place) {
        if (place) {
            window.MoveTo({place->Left, place->Top});
        }
    };
    move(mainWindow_, moves[MainWindow]);
    moveFloating(mobBarWindow_, moves[MobBar]);
    moveFloating(charBarWindow_, moves[CharBar]);
    moveFloating(cureButtonWindow_, moves[CureButton]);
    move(historyWindow_, moves[HistoryWindow]);
}

bool Program::IsShowing(trainer::ProgramWindow window) const {
    // Qt counts a minimized window as visible too, so this tells shown from hidden, not whether
    // the user can see the window.
    return windows_[window]->isVisible();
}

void Program::SetShowing(trainer::ProgramWindow window, bool shown) {
    // A floating window comes back where it was, out of an icon (FloatingWindow::setVisible).
    windows_[window]->setVisible(shown);
}

void Program::ShowHistory() {
    // Out of an icon, but maximized still if the user left it so.
    historyWindow_.setWindowState(historyWindow_.windowState() & ~Qt::WindowMinimized);
    // The minimized flag is cleared before this, so the window does not come up as an icon.
    // Raising and activating matter when it is already open behind others, where show() alone
    // changes nothing.
    historyWindow_.show();
    historyWindow_.raise();
    historyWindow_.activateWindow();
}

void Program::ShowSettings(const trainer::Settings& settings) {
    // The window shows these values without emitting its change signals, so they do not come back
    // to the session as edits by the user.
    mainWindow_.ShowSettings(settings);
}

void Program::ShowFileNotice(const std::string& caption, const std::string& detail) {
    mainWindow_.ShowFileNotice(caption, detail);
}

void Program::ShowResult(const std::string& caption, bool visible) {
    // The caption is set even when the label is to be hidden.
    mainWindow_.ShowResult(caption, visible);
}

void Program::ShowStatistics(const std::vector<std::string>& lines) {
    mainWindow_.ShowStatistics(lines);
}

void Program::SetCureEnabled(bool enabled) {
    // The cure button is a floating window of its own, so this does not go through the main window
    // as the reset button's state does.
    cureButtonWindow_.SetCureEnabled(enabled);
}

void Program::SetResetEnabled(bool enabled) {
    mainWindow_.SetResetEnabled(enabled);
}
