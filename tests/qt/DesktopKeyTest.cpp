// SPDX-License-Identifier: MIT
#include "qt/DesktopKey.h"

#include <gtest/gtest.h>

namespace {

TEST(DesktopKey, IsTheDisplayTheServerIsReachedAtNotTheVariablesSpelling) {
    struct Case {
        const char* display;
        const char* wayland;
        const char* expected;
    };
    const Case cases[] = {
        {":0", "", "_0"},
        {":0.0", "", "_0"},
        {":0.1", "", "_0"},
        {"unix:0", "", "_0"},
        {"unix:0.0", "", "_0"},
        {"UNIX:0", "", "_0"},
        {":160", "", "_160"},
        {":160.0", "", "_160"},
        {":0160", "", "_160"},
        // Another machine's display, or ssh's forwarding of one: not the local :10.
        {"localhost:10.0", "", "localhost_10"},
        {"localhost:10", "", "localhost_10"},
        {"Remote.Example:2.0", "", "remote_example_2"},
        {"tcp/remote:2", "", "remote_2"},
        {"[::1]:3.0", "", "___1__3"},
        {"decnet::4", "", "decnet__4"},
        // The X display wins, as Qt's choice of platform has it.
        {":1", "wayland-0", "_1"},
        {"", "wayland-0", "wayland_0"},
        {"", "", ""},
        // Not a display name at all: its spelling, made a file name.
        {"nonsense", "", "nonsense"},
        {":x.0", "", "_x_0"},
    };
    for (const Case& row : cases) {
        SCOPED_TRACE(row.display);
        EXPECT_EQ(DesktopKey(row.display, row.wayland).toStdString(), row.expected);
    }
}

} // namespace
