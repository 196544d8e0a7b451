// SPDX-License-Identifier: MIT
// The main of the test programs registered with add_test_program
// (cmake/TestPrograms.cmake): GoogleTest's, but a run that skipped a case and failed
// none ends with the code ctest takes for a skip, not with a pass.
#include <gtest/gtest.h>

int main(int argc, char** argv) {
    testing::InitGoogleTest(&argc, argv);
    const int result = RUN_ALL_TESTS();
    if (result == 0 && testing::UnitTest::GetInstance()->skipped_test_count() > 0) {
        return CURE_TRAINER_SKIPPED_EXIT_CODE;
    }
    return result;
}
