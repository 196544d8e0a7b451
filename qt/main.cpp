// SPDX-License-Identifier: MIT
#include "qt/ExceptionReportingApplication.h"
#include "qt/FontConfigPreload.h"
#include "qt/PlatformChoice.h"
#include "qt/Program.h"
#include "qt/ProgramLook.h"
#include "qt/QtTranslations.h"
#include "qt/SingleProgram.h"

#include <cstdio>
#include <memory>

namespace {

void RaiseFloatingWindows(Program& program) {
    program.MobBar().RaiseAboveMainWindow();
    program.CharBar().RaiseAboveMainWindow();
    program.CureButton().RaiseAboveMainWindow();
}

// Restored when minimized: the floating windows come back with it.
void BringToFront(Program& program) {
    MainWindow& main = program.Main();
    main.setWindowState(main.windowState() & ~Qt::WindowMinimized);
    main.show();
    main.raise();
    main.activateWindow();
    RaiseFloatingWindows(program);
}

} // namespace

int main(int argc, char** argv) {
    ChoosePlatform(argc, argv);
    FontConfigPreload fontConfig;
    ExceptionReportingApplication application(argc, argv);
    Program* program = nullptr;
    SingleProgram single([&program] {
        if (program != nullptr) {
            BringToFront(*program);
        }
    });
    switch (single.Claim()) {
    case SingleProgram::Start::First:
        break;
    case SingleProgram::Start::Another:
        return 0;
    case SingleProgram::Start::Unanswered:
        std::fputs("cure-trainer: another cure-trainer runs on this desktop but does not "
                   "answer; no second one is started\n",
                   stderr);
        return 1;
    }
    ApplyProgramLook();
    const std::unique_ptr<QTranslator> qtTexts = InstallQtTranslations(QLocale::system());
    fontConfig.Wait();
    // Names the folder of the settings file.
    QCoreApplication::setApplicationName(QStringLiteral("cure-trainer"));
    // The floating windows show themselves as they are created; the main window, and
    // with it the trainer's starting state, comes when the event loop starts.
    ProgramMemory::KeepQtsFileDialogStateBeside(ProgramMemory::StandardPath());
    Program running(ProgramMemory::StandardPath());
    program = &running;
    running.Show();
    RaiseFloatingWindows(running);
    return QApplication::exec();
}
