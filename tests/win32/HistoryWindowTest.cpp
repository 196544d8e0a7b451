// SPDX-License-Identifier: MIT
#include "win32/HistoryWindow.h"

#include "TemporaryFolder.h"
#include "trainer/history/ChartLayout.h"
#include "trainer/history/Colours.h"
#include "win32/MainWindow.h"
#include "win32/Utf16.h"

#include <algorithm>
#include <functional>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

constexpr trainer::TickCount kStart = 10'000;
const COLORREF kRemovalColour =
    RGB(trainer::history::colours::kRecent.red, trainer::history::colours::kRecent.green,
        trainer::history::colours::kRecent.blue);

void Remove(trainer::history::RemovalHistory& history, trainer::TickCount landing,
            std::uint32_t delay) {
    history.DotLanded(landing);
    history.DotRemoved(landing + delay, delay);
}

// How many pixels of the window's content, as `draw` puts it into a bitmap, have
// `colour`; by default the removals': the strip's marks, the chart's dots, and the name of
// their count.
int RemovalPixels(HWND window, const std::function<void(HDC)>& draw,
                  COLORREF colour = kRemovalColour) {
    RECT client{};
    GetClientRect(window, &client);
    BITMAPINFO info{};
    info.bmiHeader.biSize = sizeof info.bmiHeader;
    info.bmiHeader.biWidth = client.right;
    info.bmiHeader.biHeight = -client.bottom;
    info.bmiHeader.biPlanes = 1;
    info.bmiHeader.biBitCount = 32;
    info.bmiHeader.biCompression = BI_RGB;
    void* bits = nullptr;
    HDC dc = CreateCompatibleDC(nullptr);
    HBITMAP bitmap = CreateDIBSection(dc, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
    HGDIOBJ old = SelectObject(dc, bitmap);
    draw(dc);
    GdiFlush();
    int count = 0;
    const auto* pixels = static_cast<const DWORD*>(bits);
    // A 32-bit DIB holds blue, green, red: the reverse of a COLORREF.
    const DWORD wanted =
        (DWORD{GetRValue(colour)} << 16) | (DWORD{GetGValue(colour)} << 8) | GetBValue(colour);
    for (long i = 0; i < static_cast<long>(client.right) * client.bottom; ++i) {
        count += (pixels[i] & 0xFFFFFF) == wanted ? 1 : 0;
    }
    SelectObject(dc, old);
    DeleteObject(bitmap);
    DeleteDC(dc);
    return count;
}

// Painted afresh, off screen.
int RemovalPixels(const HistoryWindow& window) {
    return RemovalPixels(window.Handle(), [&window](HDC dc) { window.PaintOn(dc); });
}

// As the window shows them once its messages were handled: copied from its device
// context, where only the paints it asked for have drawn.
int RemovalPixelsOnScreen(HWND window) {
    MSG message;
    while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE) != FALSE) {
        DispatchMessageW(&message);
    }
    return RemovalPixels(window, [window](HDC dc) {
        RECT client{};
        GetClientRect(window, &client);
        HDC shown = GetDC(window);
        BitBlt(dc, 0, 0, client.right, client.bottom, shown, 0, 0, SRCCOPY);
        ReleaseDC(window, shown);
    });
}

// The count on screen once it passes `accept`, or as it is after five seconds: Wine shows
// a new window only once the X server has mapped it.
int RemovalPixelsOnScreenOnce(HWND window, const std::function<bool(int)>& accept) {
    const ULONGLONG deadline = GetTickCount64() + 5000;
    int count = RemovalPixelsOnScreen(window);
    while (!accept(count) && GetTickCount64() < deadline) {
        Sleep(10);
        count = RemovalPixelsOnScreen(window);
    }
    return count;
}

TEST(HistoryWindow, IsAnOrdinaryResizableWindow) {
    const trainer::history::RemovalHistory history(kStart);
    const HistoryWindow window(history);
    wchar_t title[64] = {};
    GetWindowTextW(window.Handle(), title, 64);
    EXPECT_EQ(std::wstring(title), L"История снятий");
    const LONG_PTR style = GetWindowLongPtrW(window.Handle(), GWL_STYLE);
    EXPECT_NE(style & WS_THICKFRAME, 0) << "resizable";
    EXPECT_EQ(GetWindowLongPtrW(window.Handle(), GWL_EXSTYLE) & WS_EX_TOPMOST, 0);
}

TEST(HistoryWindow, PaintsARemovalAndNothingOfItAfterAReset) {
    trainer::history::RemovalHistory history(kStart);
    const HistoryWindow window(history);
    const int empty = RemovalPixels(window);
    Remove(history, kStart + 6025, 140);
    Remove(history, kStart + 15'050, 60);
    const int twoRemovals = RemovalPixels(window);
    EXPECT_GT(twoRemovals, empty + 40) << "two strong marks and two dots";
    history.StatisticsReset();
    EXPECT_EQ(RemovalPixels(window), empty);
}

// Shown, the window repaints itself as the history changes, with no paint asked for from
// outside.
TEST(HistoryWindow, ShowsARemovalAndAResetAsTheyCome) {
    trainer::history::RemovalHistory history(kStart);
    HistoryWindow window(history);
    history.SetOnChange([&window] { window.Refresh(); });
    ShowWindow(window.Handle(), SW_SHOWNOACTIVATE);
    const int empty = RemovalPixels(window);
    ASSERT_EQ(RemovalPixelsOnScreenOnce(window.Handle(), [empty](int n) { return n == empty; }),
              empty)
        << "the empty history on screen";

    Remove(history, kStart + 6025, 140);
    Remove(history, kStart + 15'050, 60);
    EXPECT_GT(RemovalPixelsOnScreenOnce(window.Handle(), [empty](int n) { return n > empty + 40; }),
              empty + 40)
        << "two strong marks and two dots";
    history.StatisticsReset();
    EXPECT_EQ(RemovalPixelsOnScreenOnce(window.Handle(), [empty](int n) { return n == empty; }),
              empty);
}

// Until its landing comes, an early cure is a number in the strip's early zone and a mark
// in the chart's row below the axis; then it is a strong mark left of the strip's zero
// and a dot below the chart's, all in the early colour.
TEST(HistoryWindow, AnEarlyCureMovesFromTheCountToItsOffsetWhenItsLandingComes) {
    const auto& early = trainer::history::colours::kEarly;
    const COLORREF earlyColour = RGB(early.red, early.green, early.blue);
    trainer::history::RemovalHistory history(kStart);
    const HistoryWindow window(history);
    const auto earlyPixels = [&] {
        return RemovalPixels(
            window.Handle(), [&window](HDC dc) { window.PaintOn(dc); }, earlyColour);
    };
    Remove(history, kStart + 6025, 140);
    history.CureTooEarly(kStart + 14'990);
    const int counted = earlyPixels();
    history.DotLanded(kStart + 15'025);
    // The strip's mark alone stands two pixels wide over more than forty rows.
    EXPECT_GT(earlyPixels(), counted + 80) << "the early cure at its offset";
    history.StatisticsReset();
    EXPECT_LT(earlyPixels(), counted) << "nothing of it after a reset";
}

TEST(HistoryWindow, SavesTheEngineBytes) {
    trainer::history::RemovalHistory history(kStart);
    const HistoryWindow window(history);
    Remove(history, kStart + 6025, 140);
    history.CureTooEarly(kStart + 12'050);
    TemporaryFolder folder;
    ASSERT_TRUE(folder.Made());
    const std::wstring path = folder.In(L"история.csv");
    EXPECT_EQ(window.SaveTo(path), "");
    EXPECT_EQ(StoredFile(path), std::optional<std::string>("\xEF\xBB\xBF"
                                                           "№;Время, с;Событие;Задержка, мс\r\n"
                                                           "1;6,165;снят;140\r\n"
                                                           "2;12,050;рано;\r\n"));
    EXPECT_NE(window.SaveTo(folder.In(L"нет такой папки\\история.csv")), "");
}

// Dragged from monitor to monitor, the window takes the place the system suggests and
// lays out its button and its font at each monitor's DPI, back to the design's pixels.
TEST(HistoryWindow, FollowsTheScalingOfTheMonitorItIsOn) {
    HDC screen = GetDC(nullptr);
    const int screenDpi = GetDeviceCaps(screen, LOGPIXELSY);
    ReleaseDC(nullptr, screen);
    if (screenDpi != 96) {
        GTEST_SKIP() << "laid out from 96 dpi; this run's scaling is " << screenDpi;
    }
    struct Case {
        UINT dpi;
        RECT suggested;
        SIZE button;    // 90 x 25 design pixels
        int margin;     // 8 design pixels from the client area's right and bottom edges
        int fontHeight; // 11 design pixels
    };
    const Case cases[] = {
        {144, {100, 50, 1180, 770}, {135, 38}, 12, 17},
        {192, {0, 0, 1200, 740}, {180, 50}, 16, 22},
        {96, {200, 100, 920, 580}, {90, 25}, 8, 11},
    };
    const trainer::history::RemovalHistory history(kStart);
    const HistoryWindow window(history);
    for (const Case& change : cases) {
        SCOPED_TRACE(change.dpi);
        SendMessageW(window.Handle(), WM_DPICHANGED, MAKEWPARAM(change.dpi, change.dpi),
                     reinterpret_cast<LPARAM>(&change.suggested));
        RECT outer{};
        GetWindowRect(window.Handle(), &outer);
        EXPECT_EQ(outer.left, change.suggested.left);
        EXPECT_EQ(outer.top, change.suggested.top);
        EXPECT_EQ(outer.right, change.suggested.right);
        EXPECT_EQ(outer.bottom, change.suggested.bottom);

        RECT client{};
        GetClientRect(window.Handle(), &client);
        const HWND button = GetWindow(window.Handle(), GW_CHILD);
        RECT place{};
        GetWindowRect(button, &place);
        MapWindowPoints(nullptr, window.Handle(), reinterpret_cast<POINT*>(&place), 2);
        EXPECT_EQ(place.right, client.right - change.margin);
        EXPECT_EQ(place.bottom, client.bottom - change.margin);
        EXPECT_EQ(place.right - place.left, change.button.cx);
        EXPECT_EQ(place.bottom - place.top, change.button.cy);

        HDC dc = GetDC(button);
        const HGDIOBJ old =
            SelectObject(dc, reinterpret_cast<HFONT>(SendMessageW(button, WM_GETFONT, 0, 0)));
        TEXTMETRICW metrics{};
        GetTextMetricsW(dc, &metrics);
        SelectObject(dc, old);
        ReleaseDC(button, dc);
        // The character's height, without its internal leading.
        EXPECT_NEAR(metrics.tmHeight - metrics.tmInternalLeading, change.fontHeight, 1);
    }
}

// The window's content as it paints it, pixel by pixel as COLORREFs, row by row.
struct Painting {
    int width;
    int height;
    std::vector<COLORREF> pixels;
    COLORREF At(int x, int y) const {
        return pixels[static_cast<std::size_t>(y) * static_cast<std::size_t>(width) +
                      static_cast<std::size_t>(x)];
    }
};

Painting PaintingOf(const HistoryWindow& window) {
    RECT client{};
    GetClientRect(window.Handle(), &client);
    BITMAPINFO info{};
    info.bmiHeader.biSize = sizeof info.bmiHeader;
    info.bmiHeader.biWidth = client.right;
    info.bmiHeader.biHeight = -client.bottom;
    info.bmiHeader.biPlanes = 1;
    info.bmiHeader.biBitCount = 32;
    info.bmiHeader.biCompression = BI_RGB;
    void* bits = nullptr;
    HDC dc = CreateCompatibleDC(nullptr);
    HBITMAP bitmap = CreateDIBSection(dc, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
    HGDIOBJ old = SelectObject(dc, bitmap);
    window.PaintOn(dc);
    GdiFlush();
    Painting painting{client.right, client.bottom, {}};
    const auto* dib = static_cast<const DWORD*>(bits);
    for (long i = 0; i < static_cast<long>(client.right) * client.bottom; ++i) {
        painting.pixels.push_back(RGB((dib[i] >> 16) & 0xFF, (dib[i] >> 8) & 0xFF, dib[i] & 0xFF));
    }
    SelectObject(dc, old);
    DeleteObject(bitmap);
    DeleteDC(dc);
    return painting;
}

// A run whose every label is as wide as it gets: removals up to 9999 ms over 150 events,
// early cures and landings not removed among them.
void FillWithABusyRun(trainer::history::RemovalHistory& history) {
    trainer::TickCount at = kStart;
    for (std::uint32_t i = 0; i < 150; ++i) {
        at += 6000;
        if (i % 10 == 3) {
            history.CureTooEarly(at);
        } else if (i % 10 == 7) {
            history.DotLanded(at);
        } else {
            Remove(history, at, (i * 397) % 9999 + 1);
        }
    }
}

// The chart's labels at `area`, in the button's font (the window's), as boxes.
std::vector<RECT> ChartLabelBoxes(const trainer::history::RemovalHistory& history, HWND button,
                                  int width, int height) {
    HDC dc = GetDC(button);
    const HGDIOBJ old =
        SelectObject(dc, reinterpret_cast<HFONT>(SendMessageW(button, WM_GETFONT, 0, 0)));
    TEXTMETRICW metrics{};
    GetTextMetricsW(dc, &metrics);
    SIZE digit{};
    GetTextExtentPoint32W(dc, L"0", 1, &digit);
    const trainer::history::ChartDrawing chart = trainer::history::LayOutChart(
        history, {width, height, static_cast<int>(metrics.tmHeight), static_cast<int>(digit.cx)});
    std::vector<trainer::history::Label> labels = chart.delayLabels;
    labels.insert(labels.end(), chart.eventLabels.begin(), chart.eventLabels.end());
    labels.push_back(chart.unit);
    std::vector<RECT> boxes;
    for (const trainer::history::Label& label : labels) {
        const std::wstring text = Widen(label.text);
        SIZE size{};
        GetTextExtentPoint32W(dc, text.c_str(), static_cast<int>(text.size()), &size);
        int x = label.at.x - size.cx / 2;
        int y = label.at.y - size.cy / 2;
        if (label.anchor == trainer::history::Anchor::TopCenter) {
            y = label.at.y;
        } else if (label.anchor == trainer::history::Anchor::RightMiddle) {
            x = label.at.x - size.cx;
        }
        boxes.push_back({x, y, x + size.cx, y + size.cy});
    }
    SelectObject(dc, old);
    ReleaseDC(button, dc);
    return boxes;
}

// Dragged as small as it goes, at 100 and at 150 %, the window stops where its parts
// still keep apart: the figures beside the chart and above the button, and the chart
// large enough for its labels. Here only the monitor's DPI changes, the system's stays
// at 96, whose font comes out a pixel shorter at 150 % than a system at 144 dpi makes it
// (ScaledLayoutTest).
TEST(HistoryWindow, StopsAtASizeWhereNothingOverlaps) {
    struct Case {
        UINT dpi;
        // 20 x 10 lines of text for the chart, the figures' width beside it, the strip's
        // seven lines and the figures' eight above the button, the margins around them.
        SIZE leastClient;
    };
    const Case cases[] = {
        {96, {448, 289}},
        {144, {701, 460}},
    };
    trainer::history::RemovalHistory history(kStart);
    FillWithABusyRun(history);
    const HistoryWindow window(history);
    const HWND button = GetWindow(window.Handle(), GW_CHILD);
    const COLORREF face = GetSysColor(COLOR_BTNFACE);
    const COLORREF chartFill = RGB(trainer::history::colours::kBackground.red,
                                   trainer::history::colours::kBackground.green,
                                   trainer::history::colours::kBackground.blue);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.dpi);
        const RECT suggested{0, 0, 1200, 900};
        SendMessageW(window.Handle(), WM_DPICHANGED, MAKEWPARAM(c.dpi, c.dpi),
                     reinterpret_cast<LPARAM>(&suggested));
        SetWindowPos(window.Handle(), nullptr, 0, 0, 40, 20, SWP_NOZORDER | SWP_NOACTIVATE);
        RECT client{};
        GetClientRect(window.Handle(), &client);
        EXPECT_NEAR(client.right, c.leastClient.cx, 2);
        EXPECT_NEAR(client.bottom, c.leastClient.cy, 2);

        const Painting painting = PaintingOf(window);
        RECT place{};
        GetWindowRect(button, &place);
        MapWindowPoints(nullptr, window.Handle(), reinterpret_cast<POINT*>(&place), 2);
        int hidden = 0;
        for (int y = place.top; y < place.bottom; ++y) {
            for (int x = place.left; x < place.right; ++x) {
                hidden += painting.At(x, y) != face ? 1 : 0;
            }
        }
        EXPECT_EQ(hidden, 0) << "pixels of the figures or the chart under the button";

        // The chart's place: its fill, from the bottom left corner inside the margin, to
        // the right along its last row (below the labels) and up its last column.
        const int margin = MulDiv(8, static_cast<int>(c.dpi), 96);
        const int bottom = client.bottom - margin - 1;
        ASSERT_EQ(painting.At(margin, bottom), chartFill);
        int right = margin;
        while (right < client.right && painting.At(right, bottom) == chartFill) {
            ++right;
        }
        int top = bottom;
        while (top > 0 && painting.At(right - 1, top) == chartFill) {
            --top;
        }
        const int width = right - margin;
        const int height = bottom - top;
        const std::vector<RECT> boxes = ChartLabelBoxes(history, button, width, height);
        for (std::size_t i = 0; i < boxes.size(); ++i) {
            EXPECT_GE(boxes[i].left, 0) << "label " << i;
            EXPECT_GE(boxes[i].top, 0) << "label " << i;
            EXPECT_LE(boxes[i].right, width) << "label " << i;
            EXPECT_LE(boxes[i].bottom, height) << "label " << i;
            for (std::size_t j = i + 1; j < boxes.size(); ++j) {
                RECT common{};
                EXPECT_FALSE(IntersectRect(&common, &boxes[i], &boxes[j]))
                    << "labels " << i << " and " << j << " overprint";
            }
        }
        // Beside the chart, the figures: nothing of the chart reaches past its place.
        EXPECT_LT(right, client.right - margin);
    }
}

TEST(MainWindowHistory, IsAskedForByCtrlH) {
    int asked = 0;
    MainWindowEvents events;
    events.historyRequested = [&] { ++asked; };
    MainWindow main(std::move(events));
    BYTE keys[256] = {};
    ASSERT_NE(GetKeyboardState(keys), FALSE);
    keys[VK_CONTROL] = 0x80;
    ASSERT_NE(SetKeyboardState(keys), FALSE);
    MSG press{main.Handle(), WM_KEYDOWN, 'H', 0, 0, {}};
    EXPECT_TRUE(main.TranslateKey(press));
    keys[VK_CONTROL] = 0;
    SetKeyboardState(keys);
    MSG plain{main.Handle(), WM_KEYDOWN, 'H', 0, 0, {}};
    EXPECT_FALSE(main.TranslateKey(plain)) << "H alone is no request";
    EXPECT_EQ(asked, 1);
}

} // namespace
