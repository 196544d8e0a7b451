// SPDX-License-Identifier: MIT
#include "win32/ErrorBox.h"

#include "win32/Window.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

constexpr UINT kThrow = WM_APP + 1;

// A window whose handler fails, as a faulty event handler would.
class FailingWindow final : public Window {
public:
    FailingWindow() {
        CreateParams params;
        params.className = L"CureTrainerTestFailingWindow";
        params.style = WS_POPUP;
        Create(params);
    }

private:
    LRESULT HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) override {
        if (message == kThrow) {
            throw std::runtime_error("Нет памяти");
        }
        return Window::HandleMessage(message, wParam, lParam);
    }
};

// What the message box showed, read the moment it opens; then it is closed as the
// user's OK would.
struct ShownBox {
    std::wstring caption;
    std::vector<std::wstring> texts;
    bool hasIcon = false;
};

ShownBox shown;
HHOOK hook = nullptr;

BOOL CALLBACK ReadControl(HWND control, LPARAM) {
    wchar_t text[256] = {};
    GetWindowTextW(control, text, 256);
    shown.texts.emplace_back(text);
    wchar_t className[32] = {};
    GetClassNameW(control, className, 32);
    if (std::wstring(className) == L"Static" &&
        (GetWindowLongW(control, GWL_STYLE) & SS_TYPEMASK) == SS_ICON) {
        shown.hasIcon = true;
    }
    return TRUE;
}

HWND openBox = nullptr;

LRESULT CALLBACK WatchBoxes(int code, WPARAM wParam, LPARAM lParam) {
    const auto window = reinterpret_cast<HWND>(wParam);
    if (code == HCBT_ACTIVATE && openBox == nullptr) {
        openBox = window;
        EnumChildWindows(window, &ReadControl, 0);
        PostMessageW(window, WM_COMMAND, IDOK, 0);
    } else if (code == HCBT_DESTROYWND && window == openBox) {
        // The box is whole until it goes; its caption may be set after it is activated.
        wchar_t caption[256] = {};
        GetWindowTextW(window, caption, 256);
        shown.caption = caption;
    }
    return CallNextHookEx(hook, code, wParam, lParam);
}

TEST(ErrorBox, ShowsAnEscapedExceptionWithTheTitleAndAFullStopAndTheProgramGoesOn) {
    // Window::Create is the program's own: where it fails, the test fails.
    const auto window = std::make_unique<FailingWindow>();
    std::vector<bool> hookCalls;
    error_box::Install(nullptr, [&](bool boxOpen) { hookCalls.push_back(boxOpen); });
    shown = {};
    openBox = nullptr;
    hook = SetWindowsHookExW(WH_CBT, &WatchBoxes, nullptr, GetCurrentThreadId());
    ASSERT_NE(hook, nullptr);

    // The exception stops at the window procedure: the call returns.
    SendMessageW(window->Handle(), kThrow, 0, 0);

    UnhookWindowsHookEx(hook);
    error_box::Uninstall();
    EXPECT_EQ(shown.caption, L"Тренажер ворнеля");
    EXPECT_NE(std::find(shown.texts.begin(), shown.texts.end(), L"Нет памяти."), shown.texts.end())
        << "the message with its full stop";
    EXPECT_TRUE(shown.hasIcon);
    EXPECT_EQ(hookCalls, (std::vector<bool>{true, false}))
        << "the windows on top step back while the box is open";
}

} // namespace
