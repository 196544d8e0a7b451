// SPDX-License-Identifier: MIT
// The rules every window of the program gets from its base: a new DPI scales the
// window's font, hands it to the controls in it and repaints the window whole; a
// control that paints itself is repainted when its focus or its font changes.
#include "win32/Dpi.h"
#include "win32/Window.h"

#include <gtest/gtest.h>
#include <optional>
#include <ostream>

namespace {

constexpr int kFontHeight = 10; // design pixels
constexpr SIZE kTopClient{300, 200};
constexpr RECT kControlPlace{20, 20, 140, 50};

std::wstring Tahoma(UINT /*dpi*/) {
    return L"Tahoma";
}

void Pump() {
    MSG message;
    while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE) != FALSE) {
        DispatchMessageW(&message);
    }
}

// The part of `window` waiting to be repainted; empty when none is.
RECT Pending(HWND window) {
    RECT pending{};
    if (GetUpdateRect(window, &pending, FALSE) == FALSE) {
        return RECT{};
    }
    return pending;
}

bool SameRect(const RECT& a, const RECT& b) {
    return a.left == b.left && a.top == b.top && a.right == b.right && a.bottom == b.bottom;
}

LONG FontHeight(HFONT font) {
    LOGFONTW description{};
    GetObjectW(font, sizeof description, &description);
    return description.lfHeight;
}

HFONT FontOf(HWND window) {
    return reinterpret_cast<HFONT>(SendMessageW(window, WM_GETFONT, 0, 0));
}

void GiveFont(HWND control, BOOL redraw) {
    SendMessageW(control, WM_SETFONT, reinterpret_cast<WPARAM>(GetStockObject(DEFAULT_GUI_FONT)),
                 MAKELPARAM(redraw, 0));
}

// A top-level window that paints itself, with its own font.
class TopProbe final : public Window {
public:
    TopProbe() {
        CreateParams params;
        params.className = L"CureTrainerTestTop";
        params.style = WS_POPUP | WS_CLIPCHILDREN;
        params.x = 40;
        params.y = 40;
        params.width = kTopClient.cx;
        params.height = kTopClient.cy;
        Create(params);
        UseDesignFont({&Tahoma, kFontHeight});
        ShowWindow(Handle(), SW_SHOWNOACTIVATE);
    }

    // The window's font height and outer rectangle when it was told to lay itself out.
    LONG fontHeightAtLayout = 0;
    RECT placeAtLayout{};

private:
    void DpiChanged() override {
        fontHeightAtLayout = FontHeight(TextFont());
        GetWindowRect(Handle(), &placeAtLayout);
    }
    void Paint(HDC dc, const RECT& client) override {
        FillRect(dc, &client, static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH)));
    }
};

// A control that paints itself, in a TopProbe.
class ControlProbe final : public Window {
public:
    explicit ControlProbe(const TopProbe& top) {
        Create(ControlParams(L"CureTrainerTestControl", top.Handle(), 1, kControlPlace, nullptr));
    }

    using Window::Scaled;

private:
    void Paint(HDC dc, const RECT& client) override {
        FillRect(dc, &client, static_cast<HBRUSH>(GetStockObject(BLACK_BRUSH)));
    }
};

class WindowBase : public testing::Test {
protected:
    void SetUp() override {
        if (const UINT dpi = dpi::OfWindow(nullptr); dpi != 96) {
            GTEST_SKIP() << "laid out from 96 dpi; this run's scaling is " << dpi;
        }
        top_.emplace();
        control_.emplace(*top_);
        Pump();
    }

    std::optional<TopProbe> top_;
    std::optional<ControlProbe> control_;
};

TEST_F(WindowBase, ANewDpiScalesTheFontHandsItToTheControlsAndRepaintsTheWindowWhole) {
    const struct {
        UINT dpi;
        RECT suggested; // the same size as before: the move alone repaints nothing
        LONG fontHeight;
        int scaledTen;
    } cases[] = {
        {144, {100, 50, 400, 250}, -15, 15},
        {192, {120, 60, 420, 260}, -20, 20},
        {96, {40, 40, 340, 240}, -10, 10},
    };
    EXPECT_EQ(FontHeight(FontOf(top_->Handle())), -10);
    for (const auto& change : cases) {
        SCOPED_TRACE(change.dpi);
        Pump();
        ASSERT_TRUE(SameRect(Pending(top_->Handle()), RECT{}));
        SendMessageW(top_->Handle(), WM_DPICHANGED, MAKEWPARAM(change.dpi, change.dpi),
                     reinterpret_cast<LPARAM>(&change.suggested));

        RECT outer{};
        GetWindowRect(top_->Handle(), &outer);
        EXPECT_TRUE(SameRect(outer, change.suggested));
        const HFONT font = FontOf(top_->Handle());
        EXPECT_EQ(FontHeight(font), change.fontHeight);
        EXPECT_EQ(FontOf(control_->Handle()), font) << "the control has the window's font";
        EXPECT_EQ(control_->Scaled(10), change.scaledTen) << "the control has the window's DPI";
        // Laid out with the new font, before the window takes its new place, so that
        // whatever the move asks of it (its least size) is measured at the new DPI.
        EXPECT_EQ(top_->fontHeightAtLayout, change.fontHeight);
        EXPECT_FALSE(SameRect(top_->placeAtLayout, change.suggested));
        EXPECT_TRUE(SameRect(Pending(top_->Handle()), RECT{0, 0, 300, 200}));
    }
}

struct ControlChange {
    const char* name;
    void (*change)(HWND top, HWND control);
    bool repainted; // whole
};

void PrintTo(const ControlChange& change, std::ostream* out) {
    *out << change.name;
}

class ControlRepaint : public WindowBase, public testing::WithParamInterface<ControlChange> {};

TEST_P(ControlRepaint, IsWholeWhereTheControlShowsADifference) {
    // The control starts with the focus, so that losing it is a change too.
    SetFocus(control_->Handle());
    Pump();
    ASSERT_TRUE(SameRect(Pending(control_->Handle()), RECT{}));
    GetParam().change(top_->Handle(), control_->Handle());
    const RECT expected = GetParam().repainted ? RECT{0, 0, 120, 30} : RECT{};
    const RECT pending = Pending(control_->Handle());
    EXPECT_TRUE(SameRect(pending, expected))
        << pending.left << "," << pending.top << " - " << pending.right << "," << pending.bottom;
}

INSTANTIATE_TEST_SUITE_P(
    Changes, ControlRepaint,
    testing::Values(ControlChange{"LosesTheFocus", [](HWND top, HWND) { SetFocus(top); }, true},
                    ControlChange{"GainsTheFocusBack",
                                  [](HWND top, HWND control) {
                                      SetFocus(top);
                                      Pump();
                                      SetFocus(control);
                                  },
                                  true},
                    ControlChange{"GetsAFontToShow",
                                  [](HWND, HWND control) { GiveFont(control, TRUE); }, true},
                    ControlChange{"GetsAFontForLater",
                                  [](HWND, HWND control) { GiveFont(control, FALSE); }, false}),
    [](const testing::TestParamInfo<ControlChange>& change) { return change.param.name; });

TEST_F(WindowBase, AControlAnswersWithTheFontItWasGiven) {
    GiveFont(control_->Handle(), FALSE);
    EXPECT_EQ(FontOf(control_->Handle()), static_cast<HFONT>(GetStockObject(DEFAULT_GUI_FONT)));
}

} // namespace
