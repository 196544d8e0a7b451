// SPDX-License-Identifier: MIT
#include <QCoreApplication>
#include <gtest/gtest.h>

// The timers deliver their ticks through the event loop of the thread that owns them.
int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
