// SPDX-License-Identifier: MIT
#pragma once

#include "ChildProcess.h"

#include <chrono>
#include <cstddef>
#include <memory>
#include <optional>
#include <string>
#include <sys/types.h>
#include <vector>

struct _XDisplay;

// A private X server (Xvfb) with no window manager, so a program's top-level windows are
// the root's children and their map is the moment they are shown, not a window manager's.
class PrivateXServer {
public:
    PrivateXServer();
    const std::string& Display() const { return display_; }

private:
    std::string display_;
    std::unique_ptr<ChildProcess> xvfb_;
};

struct TopWindow {
    unsigned long Id = 0;
    int Width = 0;
    int Height = 0;
};

// The benchmark's own client of that server: watches maps, finds a process's windows,
// asks a window to close, looks at pixels and drives the mouse and keys through xdotool.
class XSession {
public:
    explicit XSession(std::string display);
    ~XSession();
    XSession(const XSession&) = delete;
    XSession& operator=(const XSession&) = delete;

    // Waits until a window of the process with this title and size is shown, and returns
    // it; the caller takes the time right after the return.
    std::optional<TopWindow> WaitForWindow(pid_t pid, const std::string& title, int width,
                                           int height, std::chrono::milliseconds timeout);
    // The process's shown top-level windows.
    std::vector<TopWindow> WindowsOf(pid_t pid);
    // What the close box does: WM_DELETE_WINDOW.
    void RequestClose(const TopWindow& window);
    // Pixels of a clear red, the colour of a cast bar's fill.
    std::size_t RedPixels(const TopWindow& window);

    void Click(const TopWindow& window, int x, int y);
    void PressKey(const std::string& key, int times);

private:
    bool Matches(unsigned long window, pid_t pid, const std::string& title, int width, int height);
    std::optional<long> PidOf(unsigned long window);
    std::string TitleOf(unsigned long window);
    unsigned long InternAtom(const char* name);

    std::string display_;
    _XDisplay* connection_ = nullptr;
};
