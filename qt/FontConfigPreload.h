// SPDX-License-Identifier: MIT
#pragma once

#include <thread>

// Reads the system's font configuration (fontconfig's files and font caches) on a thread
// of its own, so that the reading overlaps the application object's start (the display
// connection, the platform plugin) instead of holding up the first text laid out.
// Fontconfig takes the configuration read first, whichever thread read it.
class FontConfigPreload {
public:
    FontConfigPreload();
    // Waits for the reading to end.
    ~FontConfigPreload();

    FontConfigPreload(const FontConfigPreload&) = delete;
    FontConfigPreload& operator=(const FontConfigPreload&) = delete;

    // Waits for the reading to end: call it before the first text is laid out, or Qt
    // reads the configuration a second time beside it.
    void Wait();

private:
    std::thread reader_;
};
