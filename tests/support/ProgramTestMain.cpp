// SPDX-License-Identifier: MIT
#include "qt/ExceptionReportingApplication.h"
#include "qt/ProgramLook.h"

#include <gtest/gtest.h>

// The windows need the program's own application object (its exception handler is
// under test too) and the look the program sets. Listing the tests, as the build does
// to register them, needs neither, nor a display.
int main(int argc, char** argv) {
    testing::InitGoogleTest(&argc, argv);
    if (GTEST_FLAG_GET(list_tests)) {
        return RUN_ALL_TESTS();
    }
    ExceptionReportingApplication application(argc, argv);
    ApplyProgramLook();
    return RUN_ALL_TESTS();
}
