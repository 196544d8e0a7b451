// SPDX-License-Identifier: MIT
#include <QCoreApplication>
#include <gtest/gtest.h>

// The timer delivers its ticks through the event loop of the thread that owns it, so
// every test runs with an application object on the main thread.
int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
