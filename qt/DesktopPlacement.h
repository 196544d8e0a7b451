// SPDX-License-Identifier: MIT
#pragma once

#include <QMargins>
#include <QObject>

class QScreen;
class QWidget;

// Keeps a top-level window on the usable desktop (trainer::FitToScreens): each time it
// is shown, once the window manager has put its frame around it, and whenever screens
// come, go or change their size. A window that lies there already is left alone.
class DesktopPlacement : public QObject {
    Q_OBJECT

public:
    // Owned by `window`.
    explicit DesktopPlacement(QWidget& window);

    // Moves the window the least distance onto the usable desktop, if it is not there.
    void Fit();

signals:
    // The screens changed, before the window is fitted to them.
    void screensChanged();
    // The window was fitted to the screens (moved or left where it was): where it is now
    // is not a place the user chose.
    void fitted();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void WatchScreen(const QScreen* screen);
    void FitSoon();

    QWidget& window_;
    QMargins knownFrame_;
    bool fitPending_ = false;
};
