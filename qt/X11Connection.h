// SPDX-License-Identifier: MIT
#pragma once

#include <QGuiApplication>
#include <cstdlib>
#include <memory>
#include <xcb/xcb.h>

// What the program's own X11 requests share: Qt's connection, and replies freed the
// way xcb allocates them.
namespace x11 {

// Qt's connection to the X server; none on any other platform.
inline xcb_connection_t* Connection() {
    auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    return x11 != nullptr ? x11->connection() : nullptr;
}

struct FreeReply {
    void operator()(void* reply) const { std::free(reply); }
};
template <typename T> using Reply = std::unique_ptr<T, FreeReply>;

} // namespace x11
