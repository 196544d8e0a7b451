// SPDX-License-Identifier: MIT
#pragma once

#include <QMap>
#include <QMargins>
#include <QObject>
#include <QRect>

class QScreen;
class QWidget;

// A top-level window's outer rectangle on the screens, the window manager's frame
// included.
QRect FramedGeometry(const QWidget& window);

// Tells when the windows it watches are to be kept on the usable desktop: when the
// program shows one, once the window manager has put its frame around it, and whenever
// screens come, go or change their size.
class DesktopWatch : public QObject {
    Q_OBJECT

public:
    DesktopWatch();

    void Watch(QWidget& window);

signals:
    // `window` was shown, or its frame came or changed.
    void windowShown(const QWidget* window);
    // Screens came, went or changed their size: once for the whole change.
    void screensChanged();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void WatchScreen(const QScreen* screen);
    void ScreensChangedSoon();
    void FrameMayHaveChanged(QWidget& window);

    QMap<QObject*, QWidget*> windows_;
    QMap<QWidget*, QMargins> knownFrames_;
    bool screensChangePending_ = false;
};
