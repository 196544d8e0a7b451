// SPDX-License-Identifier: MIT
#include "ui/ExceptionReportingApplication.h"
#include "ui/ProgramWindows.h"
#include "ui/uMain.h"

int main(int argc, char** argv) {
    ExceptionReportingApplication application(argc, argv);
    // The classic, unthemed look of buttons, frames and the statistics list.
    QApplication::setStyle(QStringLiteral("Windows"));
    QApplication::setApplicationDisplayName(kApplicationTitle);

    // The floating windows show themselves as they are created; the main window, and
    // with it the trainer's starting state, comes when the event loop starts.
    ProgramWindows windows;
    windows.fMain.show();
    return QApplication::exec();
}
