// SPDX-License-Identifier: MIT
// The program's windows at the scaling Wine was given (its LogPixels, set by
// run_at_dpi.sh): their client areas are the design's scaled, no control's text is
// cut, and on a 1366 x 768 screen at 150 % every window lies wholly on it.
#include "win32/Program.h"

#include <algorithm>
#include <cstdlib>
#include <gtest/gtest.h>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace {

// The scaling this run was started at, or 0 when it was started without one.
UINT RequestedDpi() {
    const char* requested = std::getenv("CURE_TRAINER_EXPECTED_DPI");
    return requested != nullptr ? static_cast<UINT>(std::atoi(requested)) : 0;
}

std::vector<HWND> WindowsOfClass(const wchar_t* className) {
    struct Search {
        const wchar_t* className;
        std::vector<HWND> found;
    } search{className, {}};
    EnumThreadWindows(
        GetCurrentThreadId(),
        [](HWND window, LPARAM param) {
            auto& wanted = *reinterpret_cast<Search*>(param);
            wchar_t name[64];
            if (GetClassNameW(window, name, 64) != 0 && std::wstring(name) == wanted.className) {
                wanted.found.push_back(window);
            }
            return TRUE;
        },
        reinterpret_cast<LPARAM>(&search));
    return search.found;
}

SIZE ClientSize(HWND window) {
    RECT client{};
    GetClientRect(window, &client);
    return {client.right, client.bottom};
}

struct ScaledSizes {
    UINT dpi;
    SIZE main;
    SIZE mobBar;
    SIZE charBar;
    SIZE cureButton;
    SIZE history;
    SIZE historyLeastClient;
};

// The design's client areas (the main window 586 x 259, the bars 236 x 24 and
// 234 x 25, the cure button's window 41 high) times DPI / 96, rounded. The cure button's
// window is 87 design pixels wide outside and the removal history 720 x 480 outside:
// their client areas are what Wine's frames at that DPI leave of those sizes scaled (the
// sizing frame of a tool window 3 pixels each side up to 120 dpi and 4 above, the
// history's frame 4 to 5 pixels each side and its caption 19 to 28 high), and the history
// opens no larger than the work area of scripts/test-windows.sh's 1366 x 768 screen, at
// 192 dpi. Written out, not worked out with the program's own frame arithmetic, which
// would then pass however wrong it were. Last, the least client size the history can be
// made, where its parts keep apart: laid out in lines of its text, which do not scale
// exactly with the DPI.
constexpr ScaledSizes kExpected[] = {
    {96, {586, 259}, {236, 24}, {234, 25}, {81, 41}, {712, 453}, {448, 289}},
    {120, {733, 324}, {295, 30}, {293, 31}, {103, 51}, {892, 568}, {591, 376}},
    {144, {879, 389}, {354, 36}, {351, 38}, {123, 62}, {1070, 682}, {701, 449}},
    {192, {1172, 518}, {472, 48}, {468, 50}, {166, 82}, {1356, 721}, {915, 593}},
};

// Within a pixel or two: the frames do not scale exactly with the rest.
constexpr int kTolerance = 2;

void ExpectSize(const char* window, SIZE expected, SIZE actual) {
    EXPECT_NEAR(actual.cx, expected.cx, kTolerance) << window << "'s client width";
    EXPECT_NEAR(actual.cy, expected.cy, kTolerance) << window << "'s client height";
}

// One program for all the cases, which only look at it: under Wine a program takes
// seconds to make.
class ScaledProgram : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        if (RequestedDpi() != 0) {
            program_.emplace(SW_SHOWNOACTIVATE, L"");
        }
    }
    static void TearDownTestSuite() { program_.reset(); }

    void SetUp() override {
        if (RequestedDpi() == 0) {
            GTEST_SKIP() << "run by run_at_dpi.sh, which sets the scaling it names";
        }
        main_ = FindWindowW(L"CureTrainerMain", nullptr);
        bars_ = WindowsOfClass(L"CureTrainerCastBar");
        // The mob's bar is the wider one.
        std::sort(bars_.begin(), bars_.end(),
                  [](HWND a, HWND b) { return ClientSize(a).cx > ClientSize(b).cx; });
        const std::vector<HWND> cure = WindowsOfClass(L"CureTrainerCureButton");
        cureButton_ = cure.empty() ? nullptr : cure.front();
        history_ = FindWindowW(L"CureTrainerHistory", nullptr);
        ASSERT_NE(main_, nullptr);
        ASSERT_NE(history_, nullptr);
        ASSERT_EQ(bars_.size(), 2U);
        ASSERT_NE(cureButton_, nullptr);
    }

    static inline std::optional<Program> program_;
    HWND main_ = nullptr;
    std::vector<HWND> bars_;
    HWND cureButton_ = nullptr;
    HWND history_ = nullptr; // closed until asked for, but made with the program
};

TEST_F(ScaledProgram, SeesTheScalingItWasStartedAt) {
    HDC screen = GetDC(nullptr);
    const int logPixels = GetDeviceCaps(screen, LOGPIXELSY);
    ReleaseDC(nullptr, screen);
    EXPECT_EQ(static_cast<UINT>(logPixels), RequestedDpi());
}

TEST_F(ScaledProgram, ClientAreasAreTheDesignsScaled) {
    const auto expected =
        std::find_if(std::begin(kExpected), std::end(kExpected),
                     [](const ScaledSizes& row) { return row.dpi == RequestedDpi(); });
    ASSERT_NE(expected, std::end(kExpected))
        << "no expected sizes for " << RequestedDpi() << " dpi";
    ExpectSize("the main window", expected->main, ClientSize(main_));
    ExpectSize("the mob's bar", expected->mobBar, ClientSize(bars_[0]));
    ExpectSize("the character's bar", expected->charBar, ClientSize(bars_[1]));
    ExpectSize("the cure button's window", expected->cureButton, ClientSize(cureButton_));
    ExpectSize("the removal history's window", expected->history, ClientSize(history_));
}

// Dragged as small as it goes, the history stops where its parts keep apart, at this
// scaling's size.
TEST_F(ScaledProgram, HistoryStopsAtItsLeastSize) {
    const auto expected =
        std::find_if(std::begin(kExpected), std::end(kExpected),
                     [](const ScaledSizes& row) { return row.dpi == RequestedDpi(); });
    ASSERT_NE(expected, std::end(kExpected));
    RECT before{};
    GetWindowRect(history_, &before);
    constexpr UINT kResizeOnly = SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE;
    SetWindowPos(history_, nullptr, 0, 0, 40, 20, kResizeOnly);
    const SIZE least = ClientSize(history_);
    SetWindowPos(history_, nullptr, 0, 0, before.right - before.left, before.bottom - before.top,
                 kResizeOnly);
    ExpectSize("the history at its least", expected->historyLeastClient, least);
}

struct ControlFont {
    std::wstring face;
    int charset;
    TEXTMETRICW metrics;
};

ControlFont FontOf(HWND control) {
    HDC dc = GetDC(control);
    const HGDIOBJ old =
        SelectObject(dc, reinterpret_cast<HFONT>(SendMessageW(control, WM_GETFONT, 0, 0)));
    wchar_t face[LF_FACESIZE] = {};
    GetTextFaceW(dc, LF_FACESIZE, face);
    ControlFont font{face, GetTextCharset(dc), {}};
    GetTextMetricsW(dc, &font.metrics);
    SelectObject(dc, old);
    ReleaseDC(control, dc);
    return font;
}

// The face of the main window and of the removal history has Cyrillic letters at every
// scaling, and the bitmap face of the classic dialogs, which does not scale, is never
// taken above 96 dpi.
TEST_F(ScaledProgram, FaceHasCyrillicAndScales) {
    const std::pair<const char*, HWND> controls[] = {
        {"the repeat box", GetWindow(main_, GW_CHILD)},
        {"the history's save button", GetWindow(history_, GW_CHILD)},
    };
    for (const auto& [name, control] : controls) {
        const ControlFont font = FontOf(control);
        EXPECT_EQ(font.charset, RUSSIAN_CHARSET)
            << name << ": " << testing::PrintToString(font.face);
        if (RequestedDpi() != 96) {
            EXPECT_NE(font.face, L"MS Sans Serif") << name;
        }
        // 11 design pixels high, the character's height without its internal leading.
        EXPECT_NEAR(font.metrics.tmHeight - font.metrics.tmInternalLeading,
                    MulDiv(11, static_cast<int>(RequestedDpi()), 96), 1)
            << name;
    }
}

// How many buttons, check boxes included, `window` holds, each checked that its text
// fits the control in the control's own font: a check box's text begins right of its
// box and a gap, a push button's within its bevel.
int ButtonsWithTextsWhole(HWND window, UINT dpi) {
    int checked = 0;
    for (HWND control = GetWindow(window, GW_CHILD); control != nullptr;
         control = GetWindow(control, GW_HWNDNEXT)) {
        wchar_t className[32] = {};
        GetClassNameW(control, className, 32);
        if (_wcsicmp(className, L"Button") != 0) {
            continue;
        }
        wchar_t text[64] = {};
        const int length = GetWindowTextW(control, text, 64);
        HDC dc = GetDC(control);
        const HGDIOBJ old =
            SelectObject(dc, reinterpret_cast<HFONT>(SendMessageW(control, WM_GETFONT, 0, 0)));
        SIZE extent{};
        GetTextExtentPoint32W(dc, text, length, &extent);
        SelectObject(dc, old);
        ReleaseDC(control, dc);

        const SIZE client = ClientSize(control);
        const LONG style = GetWindowLongW(control, GWL_STYLE);
        const bool checkBox = (style & BS_TYPEMASK) == BS_AUTOCHECKBOX;
        // The classic box is 13 pixels at 96 dpi with 4 pixels to its text; a push
        // button's bevel takes 2 pixels each side.
        const int taken = checkBox ? MulDiv(13 + 4, static_cast<int>(dpi), 96)
                                   : 2 * MulDiv(2, static_cast<int>(dpi), 96);
        EXPECT_LE(extent.cx + taken, client.cx)
            << "the text of a button is cut: " << testing::PrintToString(std::wstring(text));
        EXPECT_LE(extent.cy, client.cy)
            << "the text of a button is cut: " << testing::PrintToString(std::wstring(text));
        ++checked;
    }
    return checked;
}

TEST_F(ScaledProgram, NoControlsTextIsCut) {
    EXPECT_EQ(ButtonsWithTextsWhole(main_, RequestedDpi()), 3)
        << "the repeat box and the two push buttons";
    EXPECT_EQ(ButtonsWithTextsWhole(history_, RequestedDpi()), 1) << "the save button";
}

// A common laptop's screen at 150 %: every window fits whole in the work area.
TEST_F(ScaledProgram, EveryWindowLiesOnASmallScreen) {
    if (RequestedDpi() != 144) {
        GTEST_SKIP() << "a claim about 144 dpi";
    }
    RECT work{};
    SystemParametersInfoW(SPI_GETWORKAREA, 0, &work, 0);
    ASSERT_EQ(work.right - work.left, 1366) << "scripts/test-windows.sh's screen is 1366 x 768";
    ASSERT_EQ(work.bottom - work.top, 768) << "scripts/test-windows.sh's screen is 1366 x 768";
    for (HWND window : {main_, bars_[0], bars_[1], cureButton_, history_}) {
        RECT outer{};
        GetWindowRect(window, &outer);
        EXPECT_GE(outer.left, work.left);
        EXPECT_GE(outer.top, work.top);
        EXPECT_LE(outer.right, work.right);
        EXPECT_LE(outer.bottom, work.bottom);
    }
}

} // namespace
