// SPDX-License-Identifier: MIT
#pragma once

#include <QByteArray>
#include <QString>

// Names the desktop a program shows on, for "one program per desktop": the X display as
// the server is reached, its host and display number, whatever the spelling of DISPLAY.
// ":0", ":0.0", "unix:0" and "unix:0.1" are one desktop (a screen is a part of it); a
// named host is a desktop of its own, "localhost:10" too, which is what ssh forwards to
// another machine's display. Without DISPLAY, the Wayland display's name. Made of
// letters, digits and '_' only, for a file name.
QString DesktopKey(const QByteArray& display, const QByteArray& waylandDisplay);
