// SPDX-License-Identifier: MIT
#pragma once

#include <QApplication>
#include <QFont>

// The application object, with one handler for every exception that escapes an event
// handler (a window's, a standard timer's, a show or create event's): it shows the
// message in a box captioned with the application's title, with a stop icon and an OK
// button, and the program goes on.
class ExceptionReportingApplication : public QApplication {
    Q_OBJECT

public:
    ExceptionReportingApplication(int& argc, char** argv);

    bool notify(QObject* receiver, QEvent* event) override;

private:
    // The font the desktop gives message boxes, read before the program sets a default
    // font of its own: the box looks like the desktop's other boxes.
    QFont boxFont_;
};
