# SPDX-License-Identifier: MIT
# add_test_program(<target> [PROPERTIES <test properties>...])
# Registers a GoogleTest program with ctest. Natively every test case is its own ctest
# test (gtest_discover_tests). In a cross-build the program runs as one ctest test
# under the emulator (Wine for Windows): starting Wine once per case would cost far
# more than the cases themselves, and its output still names every failing case.
function(add_test_program target)
    cmake_parse_arguments(PARSE_ARGV 1 arg "" "" "PROPERTIES")
    if(CMAKE_CROSSCOMPILING)
        add_test(NAME ${target} COMMAND ${target})
        if(arg_PROPERTIES)
            set_tests_properties(${target} PROPERTIES ${arg_PROPERTIES})
        endif()
    else()
        gtest_discover_tests(${target} PROPERTIES ${arg_PROPERTIES})
    endif()
endfunction()
