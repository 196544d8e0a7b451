// SPDX-License-Identifier: MIT
#include "qt/PlatformChoice.h"

#include <gtest/gtest.h>
#include <map>
#include <string>
#include <vector>

namespace {

// Runs PreferredPlatform over a table of environments and command lines and compares its answer
// with the expected platform names. Each case is self-contained: its variables come from a map
// through a lookup function, so the display the tests run under has no effect. Its arguments are
// rebuilt as an argv-like list of mutable pointers before the call.
TEST(PreferredPlatform, X11WhereThereIsAnXDisplayUnlessTheUserChose) {
    struct Case {
        const char* name;
        std::map<std::string, std::string> environment;
        std::vector<std::string> arguments;
        // No value means no preference is stated, which is different from naming a platform. In
        // "xcb;wayland" the semicolon separates platforms that Qt tries in order.
        std::optional<std::string> expected;
    };
    const Case cases[] = {
        {"an X11 session", {{"DISPLAY", ":0"}}, {}, "xcb"},
        {"a Wayland session with XWayland",
         {{"DISPLAY", ":0"}, {"WAYLAND_DISPLAY", "wayland-0"}, {"XDG_SESSION_TYPE", "wayland"}},
         {},
         "xcb;wayland"},
        {"a Wayland session without XWayland",
         {{"WAYLAND_DISPLAY", "wayland-0"}},
         {},
         std::nullopt},
        {"no display at all", {}, {}, std::nullopt},
        {"an empty DISPLAY", {{"DISPLAY", ""}, {"WAYLAND_DISPLAY", "wayland-0"}}, {}, std::nullopt},
        {"the user's QT_QPA_PLATFORM",
         {{"DISPLAY", ":0"}, {"QT_QPA_PLATFORM", "wayland"}},
         {},
         std::nullopt},
        {"an empty QT_QPA_PLATFORM chooses nothing",
         {{"DISPLAY", ":0"}, {"QT_QPA_PLATFORM", ""}},
         {},
         "xcb"},
        {"the user's -platform", {{"DISPLAY", ":0"}}, {"-platform", "wayland"}, std::nullopt},
        {"the user's --platform", {{"DISPLAY", ":0"}}, {"--platform", "offscreen"}, std::nullopt},
        {"another option", {{"DISPLAY", ":0"}}, {"-style", "Fusion"}, "xcb"},
        {"a platform name as the value of another option",
         {{"DISPLAY", ":0"}},
         {"-name", "-platformish"},
         "xcb"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<std::string> texts{"cure-trainer"};
        texts.insert(texts.end(), c.arguments.begin(), c.arguments.end());
        // These pointers lead into the strings of texts, so texts must be complete before this
        // loop and must not grow or change while arguments is in use.
        std::vector<char*> arguments;
        for (std::string& text : texts) {
            arguments.push_back(text.data());
        }
        // Like getenv, an absent name gives null while a variable set to nothing gives an empty
        // string, so the two empty-value cases differ from unset ones.
        const auto environment = [&](const char* name) -> const char* {
            const auto found = c.environment.find(name);
            return found == c.environment.end() ? nullptr : found->second.c_str();
        };
        EXPECT_EQ(PreferredPlatform(arguments, environment), c.expected);
    }
}

} // namespace
