// SPDX-License-Identifier: MIT
#include "qt/FontConfigPreload.h"

#include <fontconfig/fontconfig.h>
#include <system_error>

FontConfigPreload::FontConfigPreload() {
    try {
        reader_ = std::thread([] { FcInit(); });
    } catch (const std::system_error&) {
        // No thread to spare: Qt reads the configuration itself when it needs it.
    }
}

FontConfigPreload::~FontConfigPreload() {
    Wait();
}

void FontConfigPreload::Wait() {
    if (reader_.joinable()) {
        reader_.join();
    }
}
