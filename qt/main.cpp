// SPDX-License-Identifier: MIT
#include "qt/ExceptionReportingApplication.h"
#include "qt/PlatformChoice.h"
#include "qt/ProgramWindows.h"
#include "qt/uMain.h"

int main(int argc, char** argv) {
    ChoosePlatform(argc, argv);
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
