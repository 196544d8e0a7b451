// SPDX-License-Identifier: MIT
#include "qt/PlatformChoice.h"

#include <QByteArray>
#include <QtGlobal>
#include <cstdlib>
#include <string_view>

namespace {

// Picks Qt's platform from the environment and the command line, and hands it on by setting
// QT_QPA_PLATFORM for this process. The user's own choice is looked for first and ends the search.
// A variable set to nothing counts as unset in each test.
bool IsSet(const char* value) {
    return value != nullptr && *value != '\0';
}

} // namespace

std::optional<std::string>
PreferredPlatform(std::span<char* const> arguments,
                  const std::function<const char*(const char*)>& environment) {
    if (IsSet(environment("QT_QPA_PLATFORM"))) {
        return std::nullopt;
    }
    for (const char* argument : arguments) {
        // Qt takes its options with one dash or two.
        const std::string_view option(argument != nullptr ? argument : "");
        if (option == "-platform" || option == "--platform") {
            return std::nullopt;
        }
    }
    if (!IsSet(environment("DISPLAY"))) {
        return std::nullopt;
    }
    if (IsSet(environment("WAYLAND_DISPLAY"))) {
        // Qt tries the names from left to right: with DISPLAY=:0 and WAYLAND_DISPLAY=wayland-0,
        // X11 comes first and Wayland only if that fails.
        return "xcb;wayland";
    }
    return "xcb";
}

void ChoosePlatform(int argc, char** argv) {
    const std::optional<std::string> platform =
        PreferredPlatform(std::span<char* const>(argv, static_cast<std::size_t>(argc)),
                          [](const char* name) { return std::getenv(name); });
    if (platform) {
        qputenv("QT_QPA_PLATFORM", QByteArray::fromStdString(*platform));
    }
}
