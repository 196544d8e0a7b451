# SPDX-License-Identifier: MIT
# GoogleTest for a cross-build, compiled with the project from the sources that Debian's
# googletest package ships: no GoogleTest is installed for the target system, and
# nothing is downloaded. Its targets have the names find_package(GTest) gives them.
set(CURE_TRAINER_GOOGLETEST_SOURCE_DIR /usr/src/googletest
    CACHE PATH "GoogleTest's sources, for builds whose target has no installed GoogleTest")
if(NOT EXISTS ${CURE_TRAINER_GOOGLETEST_SOURCE_DIR}/CMakeLists.txt)
    message(FATAL_ERROR "No GoogleTest sources in ${CURE_TRAINER_GOOGLETEST_SOURCE_DIR}: "
                        "install Debian's googletest package")
endif()

set(INSTALL_GTEST OFF CACHE BOOL "" FORCE)
add_subdirectory(${CURE_TRAINER_GOOGLETEST_SOURCE_DIR} ${CMAKE_BINARY_DIR}/googletest
                 EXCLUDE_FROM_ALL SYSTEM)
