// SPDX-License-Identifier: MIT
#include "qt/CureKeyFilter.h"

#include "qt/CureKeyEvents.h"
#include "trainer/Session.h"

#include <QApplication>
#include <QKeyEvent>

// Hooks into the application object, so eventFilter() gets key events ahead of the widgets and
// passes presses and releases to the session, whose answer decides whether the event goes on.
// Leaving the active state is reported to the session as well.
CureKeyFilter::CureKeyFilter(trainer::Session& session) : session_(session) {
    QCoreApplication::instance()->installEventFilter(this);
    // A key let go while another program has the keyboard is never seen released.
    connect(qApp, &QGuiApplication::applicationStateChanged, this,
            [this](Qt::ApplicationState state) {
                if (state != Qt::ApplicationActive) {
                    session_.KeyboardLost();
                }
            });
}

bool CureKeyFilter::eventFilter(QObject* watched, QEvent* event) {
    const QEvent::Type type = event->type();
    // Qt sends a key to the native window first and then to a widget; only the widget's event is
    // passed on.
    if ((type != QEvent::KeyPress && type != QEvent::KeyRelease) || !watched->isWidgetType() ||
        QApplication::activeWindow() == nullptr || QApplication::activeModalWidget() != nullptr ||
        QApplication::activePopupWidget() != nullptr) {
        return false;
    }
    const trainer::input::KeyPress key = CureKeyPressOf(*static_cast<QKeyEvent*>(event));
    return type == QEvent::KeyPress ? session_.CureKeyDown(key) : session_.CureKeyUp(key);
}
