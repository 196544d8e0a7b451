// SPDX-License-Identifier: MIT
#include "qt/ExceptionReportingApplication.h"
#include "qt/FontConfigPreload.h"
#include "qt/PlatformChoice.h"
#include "qt/Program.h"
#include "qt/ProgramLook.h"

int main(int argc, char** argv) {
    ChoosePlatform(argc, argv);
    FontConfigPreload fontConfig;
    ExceptionReportingApplication application(argc, argv);
    ApplyProgramLook();
    fontConfig.Wait();
    // Names the folder of the settings file.
    QCoreApplication::setApplicationName(QStringLiteral("cure-trainer"));
    // The floating windows show themselves as they are created; the main window, and
    // with it the trainer's starting state, comes when the event loop starts.
    Program program(ProgramMemory::StandardPath());
    program.Show();
    return QApplication::exec();
}
