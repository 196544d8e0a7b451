// SPDX-License-Identifier: MIT
#include "qt/platform/PlainWindowSystem.h"
#include "qt/platform/WindowSystem.h"
#include "qt/platform/X11WindowSystem.h"

#include <QGuiApplication>

// Borrows Qt's own X server connection on the xcb platform when Qt offers its native X11
// interface; otherwise it falls back to Qt's public API.
std::unique_ptr<WindowSystem> ChooseWindowSystem() {
    if (QGuiApplication::platformName() == QLatin1String("xcb")) {
        if (auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>()) {
            return std::make_unique<X11WindowSystem>(*x11->connection());
        }
    }
    return std::make_unique<PlainWindowSystem>();
}
