// SPDX-License-Identifier: MIT
#pragma once

#include <QDeadlineTimer>
#include <QMap>
#include <QObject>
#include <QSet>
#include <chrono>

class QScreen;
class QWidget;

// Tells when the windows it watches are to be kept on the usable desktop: when the
// program shows one, as the window manager frames and places it, and whenever screens
// come, go or change their size.
class DesktopWatch : public QObject {
    Q_OBJECT

public:
    // How long after the program shows a window it never put anywhere, the window's moves
    // and resizes are still the window manager's placing. On X11 the manager may place
    // it after it has framed it and even after the window was first drawn (openbox does,
    // under load), and nothing the program hears marks the end of the placing.
    static constexpr std::chrono::milliseconds kSystemPlacing{500};

    explicit DesktopWatch(std::chrono::milliseconds systemPlacing = kSystemPlacing);

    void Watch(QWidget& window);

signals:
    // `window` was shown, or the window manager placed it or put its first frame around
    // it since.
    void windowShown(const QWidget* window);
    // Screens came, went or changed their size: once for the whole change.
    void screensChanged();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void WatchScreen(const QScreen* screen);
    void ScreensChangedSoon();
    bool StillPlacing(const QWidget& window) const;
    void FramedMaybe(QWidget& window);

    QMap<QObject*, QWidget*> windows_;
    // Shown by the program, and not framed by the window manager since.
    QSet<const QWidget*> unframed_;
    const std::chrono::milliseconds systemPlacing_;
    QMap<const QWidget*, QDeadlineTimer> placing_;
    bool screensChangePending_ = false;
};
