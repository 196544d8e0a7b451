# SPDX-License-Identifier: MIT
# add_test_program(<target> [PROPERTIES <test properties>...])
# Registers a GoogleTest program with ctest and gives it its main (tests/support's
# test_program_main). Natively every test case is its own ctest test
# (gtest_discover_tests). In a cross-build the program runs as one ctest test under the
# emulator (Wine for Windows): starting Wine once per case would cost far more than the
# cases themselves, and its output still names every failing case.
#
# GoogleTest ends a run whose tests passed or were skipped with 0, so in a cross-build
# a skipped case would pass unseen. The program's main ends a run that skipped something
# and failed nothing with this code instead, which ctest reports as a skip; a failure
# still fails, skips or not.
set(TEST_PROGRAM_SKIPPED_EXIT_CODE 77)

function(add_test_program target)
    cmake_parse_arguments(PARSE_ARGV 1 arg "" "" "PROPERTIES")
    target_link_libraries(${target} PRIVATE test_program_main)
    if(CMAKE_CROSSCOMPILING)
        # Under Wine through a script that says why a program ended before GoogleTest
        # could.
        add_test(NAME ${target}
            COMMAND bash ${PROJECT_SOURCE_DIR}/tests/win32/run_in_wine.sh $<TARGET_FILE:${target}>)
        set_tests_properties(${target} PROPERTIES
            SKIP_RETURN_CODE ${TEST_PROGRAM_SKIPPED_EXIT_CODE} ${arg_PROPERTIES})
    else()
        gtest_discover_tests(${target} PROPERTIES
            SKIP_RETURN_CODE ${TEST_PROGRAM_SKIPPED_EXIT_CODE} ${arg_PROPERTIES})
    endif()
endfunction()
