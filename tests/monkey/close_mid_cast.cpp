// SPDX-License-Identifier: MIT
// The program started as its main block starts it, a mob cast and a cure begun the way
// a user begins them, and the main window closed at a moment the seed picks: during
// the cast, at the landing, in the pause or in the lockout. Prints how long the end took
// from the close request to the last window freed; the exit code is the program's.
#include "qt/ExceptionReportingApplication.h"
#include "qt/ProgramWindows.h"
#include "qt/SpinEdit.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QStyleFactory>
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
    QApplication::setStyle(QStyleFactory::create(QStringLiteral("Windows")));
    QApplication::setApplicationDisplayName(kApplicationTitle);

    Clock::time_point closeRequested;
    int exitCode = 0;
    {
        ProgramWindows windows;
        windows.fMain.show();
        QTimer::singleShot(0, [&] {
            for (int steps = pick(0, 5); steps > 0; --steps) {
                QTest::keyClick(windows.fMain.seMobCast->Editor(), Qt::Key_PageDown);
            }
            QTest::mouseClick(windows.fMain.cbDoCast, Qt::LeftButton);
            if (pick(0, 3) != 0) {
                QTest::mousePress(windows.fButton.sbCure, Qt::LeftButton);
                QTest::mouseRelease(windows.fButton.sbCure, Qt::LeftButton);
            }
        });
        QTimer::singleShot(pick(0, 1500), [&] {
            closeRequested = Clock::now();
            windows.fMain.close();
        });
        exitCode = QApplication::exec();
    }
    const auto ending =
        std::chrono::duration_cast<std::chrono::milliseconds>(Clock::now() - closeRequested);
    std::printf("close to end: %lld ms\n", static_cast<long long>(ending.count()));
    return exitCode;
}
