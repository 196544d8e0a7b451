// SPDX-License-Identifier: MIT
#include "qt/ExceptionReportingApplication.h"
#include "qt/uMain.h"

#include <QStyleFactory>
#include <gtest/gtest.h>

// The program's own application object, style and title, as its start-up sets them.
// Listing the tests, as the build does to register them, needs no display.
int main(int argc, char** argv) {
    testing::InitGoogleTest(&argc, argv);
    if (GTEST_FLAG_GET(list_tests)) {
        return RUN_ALL_TESTS();
    }
    ExceptionReportingApplication application(argc, argv);
    QApplication::setStyle(QStyleFactory::create(QStringLiteral("Windows")));
    QApplication::setApplicationDisplayName(kApplicationTitle);
    return RUN_ALL_TESTS();
}
