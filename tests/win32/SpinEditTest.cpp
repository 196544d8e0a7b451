// SPDX-License-Identifier: MIT
#include "win32/SpinEdit.h"

#include <chrono>
#include <gtest/gtest.h>
#include <vector>

namespace {

constexpr int kWidth = 105;
// The small up button of an edit 105 wide with fast buttons: the middle column of
// three 15-pixel buttons inside a 2-pixel frame, its upper half.
constexpr POINT kUpButton{80, 5};

LPARAM PointParam(POINT point) {
    return MAKELPARAM(point.x, point.y);
}

// A spin edit on a message-only window (the tests run without a display), with every
// reported value recorded.
class SpinEditTest : public testing::Test {
protected:
    void SetUp() override {
        parent_ = CreateWindowExW(0, L"STATIC", L"", 0, 0, 0, 300, 100, HWND_MESSAGE, nullptr,
                                  GetModuleHandleW(nullptr), nullptr);
        ASSERT_NE(parent_, nullptr);
        // Wine makes child windows only with a display (scripts/test-windows.sh gives
        // the tests one).
        HWND probe = CreateWindowExW(0, L"STATIC", L"", WS_CHILD, 0, 0, 1, 1, parent_, nullptr,
                                     GetModuleHandleW(nullptr), nullptr);
        if (probe == nullptr) {
            GTEST_SKIP() << "no child windows can be made here: no display?";
        }
        DestroyWindow(probe);
    }
    void TearDown() override {
        edit_.reset();
        DestroyWindow(parent_);
    }

    SpinEdit& Make(const trainer::SettingRule& rule) {
        edit_.reset();
        edit_ = std::make_unique<SpinEdit>(parent_, 1, rule, true, POINT{0, 0}, kWidth,
                                           static_cast<HFONT>(GetStockObject(DEFAULT_GUI_FONT)),
                                           [this](double value) { reports_.push_back(value); });
        return *edit_;
    }

    void Send(UINT message, WPARAM wParam, LPARAM lParam = 0) {
        SendMessageW(edit_->Handle(), message, wParam, lParam);
    }

    static void PumpFor(std::chrono::milliseconds duration) {
        const auto end = std::chrono::steady_clock::now() + duration;
        while (std::chrono::steady_clock::now() < end) {
            MSG message;
            while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE) != FALSE) {
                DispatchMessageW(&message);
            }
            Sleep(5);
        }
    }

    HWND parent_ = nullptr;
    std::unique_ptr<SpinEdit> edit_;
    std::vector<double> reports_;
};

TEST_F(SpinEditTest, KeysStepByTheStepOrTheLargeStep) {
    const struct {
        const char* name;
        WPARAM key;
        double value;
    } cases[] = {
        {"Up", VK_UP, 6.1},
        {"Down", VK_DOWN, 5.9},
        {"Page Up", VK_PRIOR, 7},
        {"Page Down", VK_NEXT, 5},
    };
    for (const auto& row : cases) {
        reports_.clear();
        SpinEdit& edit = Make(trainer::kMobCastRule);
        Send(WM_KEYDOWN, row.key);
        EXPECT_EQ(edit.Value(), row.value) << row.name;
        EXPECT_EQ(reports_, std::vector<double>{row.value}) << row.name;
    }
}

TEST_F(SpinEditTest, TypingChangesNothing) {
    SpinEdit& edit = Make(trainer::kReuseRule);
    for (const wchar_t typed : {L'7', L'a', L'ж', L'\b', L'\x16' /* Ctrl+V */}) {
        Send(WM_CHAR, typed);
    }
    Send(WM_KEYDOWN, VK_DELETE);
    EXPECT_EQ(edit.Value(), 2.5);
    EXPECT_TRUE(reports_.empty());
}

TEST_F(SpinEditTest, TheWheelStepsOncePerWholeNotch) {
    SpinEdit& edit = Make(trainer::kCharCastRule);
    Send(WM_MOUSEWHEEL, MAKEWPARAM(0, WHEEL_DELTA / 2));
    EXPECT_TRUE(reports_.empty()) << "half a notch is no step yet";
    Send(WM_MOUSEWHEEL, MAKEWPARAM(0, WHEEL_DELTA / 2));
    Send(WM_MOUSEWHEEL, MAKEWPARAM(0, static_cast<WORD>(-2 * WHEEL_DELTA)));
    EXPECT_EQ(reports_, (std::vector<double>{0.6, 0.5, 0.4}));
    EXPECT_EQ(edit.Value(), 0.4);
}

TEST_F(SpinEditTest, AStepAtTheBoundIsNotReported) {
    SpinEdit& edit = Make(trainer::kPauseRule);
    for (int press = 0; press < 70; ++press) {
        Send(WM_KEYDOWN, VK_PRIOR);
    }
    EXPECT_EQ(edit.Value(), 120);
    ASSERT_FALSE(reports_.empty());
    EXPECT_EQ(reports_.back(), 120);
    // 3, 5, ... 119 and then 120: the step that would pass the bound stops on it.
    EXPECT_EQ(reports_.size(), 59u);
}

TEST_F(SpinEditTest, AHeldButtonStepsAtOnceThenRepeats) {
    SpinEdit& edit = Make(trainer::kMobCastRule);
    Send(WM_LBUTTONDOWN, MK_LBUTTON, PointParam(kUpButton));
    EXPECT_EQ(reports_.size(), 1u) << "the press itself steps";
    // Held for a second: again after 400 ms, then every 100 ms, about eight steps in all.
    // The bounds are generous: the test machine may be busy.
    PumpFor(std::chrono::milliseconds(1000));
    Send(WM_LBUTTONUP, 0, PointParam(kUpButton));
    const std::size_t held = reports_.size();
    EXPECT_GE(held, 3u);
    EXPECT_LE(held, 9u);
    PumpFor(std::chrono::milliseconds(300));
    EXPECT_EQ(reports_.size(), held) << "no step after the release";
    EXPECT_EQ(edit.Value(), reports_.back());
}

} // namespace
