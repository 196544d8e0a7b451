// SPDX-License-Identifier: MIT
// The program started as its main block starts it, a mob cast and a cure begun the way
// a user begins them, and the main window closed at a moment the seed picks: during
// the cast, at the landing, in the pause or in the lockout. Prints how long the end took
// from the close request to the last window freed; the exit code is the program's.
#include "qt/BitmapButton.h"
#include "qt/ExceptionReportingApplication.h"
#include "qt/Program.h"
#include "qt/ProgramLook.h"
#include "qt/SpinEdit.h"
#include "support/ProgramControls.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QTest>
#include <QTimer>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <random>

int main(int argc, char** argv) {
    using Clock = std::chrono::steady_clock;
    std::mt19937 random(argc > 1 ? static_cast<unsigned>(std::strtoul(argv[1], nullptr, 10)) : 1);
    const auto pick = [&](int from, int to) {
        return std::uniform_int_distribution(from, to)(random);
    };

    ExceptionReportingApplication application(argc, argv);
    ApplyProgramLook();

    Clock::time_point closeRequested;
    int exitCode = 0;
    {
        Program program;
        const ProgramControls controls(program);
        program.Show();
        QTimer::singleShot(0, [&] {
            for (int steps = pick(0, 5); steps > 0; --steps) {
                QTest::keyClick(controls.mobCastTimeEdit.Editor(), Qt::Key_PageDown);
            }
            QTest::mouseClick(&controls.repeatBox, Qt::LeftButton);
            if (pick(0, 3) != 0) {
                QTest::mousePress(&controls.cureButton, Qt::LeftButton);
                QTest::mouseRelease(&controls.cureButton, Qt::LeftButton);
            }
        });
        QTimer::singleShot(pick(0, 1500), [&] {
            closeRequested = Clock::now();
            program.Main().close();
        });
        exitCode = QApplication::exec();
    }
    const auto ending =
        std::chrono::duration_cast<std::chrono::milliseconds>(Clock::now() - closeRequested);
    std::printf("close to end: %lld ms\n", static_cast<long long>(ending.count()));
    return exitCode;
}
