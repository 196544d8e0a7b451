// SPDX-License-Identifier: MIT
#include "win32/HistoryWindow.h"

#include "trainer/history/ChartLayout.h"
#include "trainer/history/HistoryCsv.h"
#include "trainer/history/HistoryFigures.h"
#include "trainer/history/HistoryTexts.h"
#include "win32/Dpi.h"
#include "win32/ErrorBox.h"
#include "win32/HistoryPainting.h"
#include "win32/ScreenFit.h"
#include "win32/Utf16.h"
#include "win32/WholeFile.h"

#include <algorithm>
#include <commdlg.h>
#include <utility>
#include <vector>

namespace texts = trainer::history::texts;

namespace {

// In design pixels, scaled to the window's DPI. The size is the window's outer one as it
// first opens.
constexpr int kMargin = 8;
constexpr SIZE kStartingSize{720, 480};
constexpr SIZE kButtonSize{90, 25};
constexpr int kFontHeight = 11;
constexpr int kLineGap = 4; // between the figures' lines, beyond the font's height
constexpr int kStripLines = 7;
constexpr int kSaveButton = 100;
// Posted to itself, to be handled after the messages of a restore already queued.
constexpr UINT kPutBackAfterRestore = WM_APP + 1;

} // namespace

HistoryWindow::HistoryWindow(const trainer::history::RemovalHistory& history) : history_(history) {
    const std::wstring title = Widen(texts::kWindowTitle);
    const SIZE size = dpi::Scale(kStartingSize, dpi::OfWindow(nullptr));
    CreateParams params;
    params.className = L"CureTrainerHistory";
    params.classStyle = CS_HREDRAW | CS_VREDRAW;
    params.style = WS_OVERLAPPEDWINDOW | WS_CLIPCHILDREN;
    params.caption = title.c_str();
    params.width = size.cx;
    params.height = size.cy;
    Create(params);
    UseDesignFont({&DialogFace, kFontHeight});
    saveButton_ =
        CreateChildButton(kSaveButton, Widen(texts::kSave), WS_TABSTOP | BS_PUSHBUTTON, RECT{});
    // At the monitor's scaling where the window really came out, and wholly on the
    // screen: scaled, it may reach past a small screen's edge.
    DpiChanged();
    const SIZE starting = StartingSize();
    SetWindowPos(Handle(), nullptr, 0, 0, starting.cx, starting.cy,
                 SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
    FitToScreens(Handle());
    KeepPlace();
}

void HistoryWindow::KeepPlace() {
    RECT outer;
    GetWindowRect(Handle(), &outer);
    RECT client;
    GetClientRect(Handle(), &client);
    keptPlace_ = {outer.left, outer.top, client.right, client.bottom};
}

bool HistoryWindow::Maximized() const {
    const HWND window = Handle();
    if (IsIconic(window) != FALSE) {
        WINDOWPLACEMENT placement{};
        placement.length = sizeof placement;
        return GetWindowPlacement(window, &placement) != FALSE &&
               (placement.flags & WPF_RESTORETOMAXIMIZED) != 0;
    }
    return IsZoomed(window) != FALSE || opensMaximized_;
}

void HistoryWindow::PlaceAt(const std::optional<trainer::PixelRect>& kept, bool maximized) {
    if (IsWindowVisible(Handle()) == FALSE) {
        opensMaximized_ = opensMaximized_ || maximized;
    }
    if (kept && IsZoomed(Handle()) == FALSE) {
        PutAt(*kept);
    }
}

void HistoryWindow::Open() {
    const HWND window = Handle();
    int command = SW_SHOW;
    if (IsIconic(window) != FALSE) {
        // Back to maximized too, where it was so before.
        command = SW_RESTORE;
    } else if (opensMaximized_ && IsWindowVisible(window) == FALSE) {
        command = SW_SHOWMAXIMIZED;
    }
    opensMaximized_ = false;
    ShowWindow(window, command);
}

void HistoryWindow::PutAt(const trainer::PixelRect& kept) {
    // First at its place, where the window takes its monitor's DPI and with it the frame
    // that goes around the kept client size.
    SetWindowPos(Handle(), nullptr, kept.Left, kept.Top, 0, 0,
                 SWP_NOZORDER | SWP_NOACTIVATE | SWP_NOSIZE);
    RECT outer;
    GetWindowRect(Handle(), &outer);
    RECT client;
    GetClientRect(Handle(), &client);
    const int frameWidth = outer.right - outer.left - client.right;
    const int frameHeight = outer.bottom - outer.top - client.bottom;
    SetWindowPos(Handle(), nullptr, kept.Left, kept.Top, kept.Width + frameWidth,
                 kept.Height + frameHeight, SWP_NOZORDER | SWP_NOACTIVATE);
}

// Under Wine an X window manager restores a window that opened maximized to a place of
// its own, knowing no other, and Wine follows it through several moves, even one the
// size of the screen that is no longer maximized; whoever asked for the restore. None
// of them is the window's place: the place it had before it was maximized is kept, and
// the window goes back there once the moves already queued are through. Windows itself
// restores a window there anyway.
void HistoryWindow::PutBackSoon() {
    putBackTo_ = keptPlace_;
    PostMessageW(Handle(), kPutBackAfterRestore, 0, 0);
}

void HistoryWindow::PutBack() {
    const std::optional<trainer::PixelRect> to = std::exchange(putBackTo_, std::nullopt);
    if (!to || IsZoomed(Handle()) != FALSE) {
        return;
    }
    // Minimized before its restore was through, it is put back once it comes out of the
    // icon as a normal window.
    if (IsIconic(Handle()) != FALSE) {
        restoresFromMaximized_ = true;
        return;
    }
    PutAt(*to);
}

void HistoryWindow::MeasureText() {
    HDC dc = GetDC(Handle());
    HGDIOBJ old = SelectObject(dc, TextFont());
    TEXTMETRICW metrics{};
    GetTextMetricsW(dc, &metrics);
    textHeight_ = static_cast<int>(metrics.tmHeight);
    lineHeight_ = textHeight_ + Scaled(kLineGap);
    // Room for the longest name and a value of seven digits.
    figuresWidth_ = 0;
    for (const trainer::history::FigureLine& line : trainer::history::WindowFigureLines(history_)) {
        const std::wstring text = Widen(line.name) + L"  0000000";
        SIZE extent{};
        GetTextExtentPoint32W(dc, text.c_str(), static_cast<int>(text.size()), &extent);
        figuresWidth_ = std::max(figuresWidth_, static_cast<int>(extent.cx));
    }
    SelectObject(dc, old);
    ReleaseDC(Handle(), dc);
}

void HistoryWindow::DpiChanged() {
    MeasureText();
    PlaceButton(TRUE);
}

SIZE HistoryWindow::StartingSize() const {
    SIZE size = dpi::Scale(kStartingSize, Dpi());
    // No larger than its screen's work area, where a high scaling meets a small screen:
    // the caption and the button stay within reach.
    MONITORINFO monitor{};
    monitor.cbSize = sizeof monitor;
    if (GetMonitorInfoW(MonitorFromWindow(Handle(), MONITOR_DEFAULTTONEAREST), &monitor) != FALSE) {
        size.cx = std::min(size.cx, monitor.rcWork.right - monitor.rcWork.left);
        size.cy = std::min(size.cy, monitor.rcWork.bottom - monitor.rcWork.top);
    }
    return size;
}

void HistoryWindow::PlaceButton(BOOL repaint) {
    const RECT button = Layout().button;
    MoveWindow(saveButton_, button.left, button.top, button.right - button.left,
               button.bottom - button.top, repaint);
}

void HistoryWindow::Refresh() {
    InvalidateRect(Handle(), nullptr, FALSE);
}

std::string HistoryWindow::SaveTo(const std::wstring& path) const {
    return WriteFileWhole(path, trainer::history::HistoryCsv(history_.Events()));
}

HistoryWindow::Places HistoryWindow::Layout() const {
    RECT client{};
    GetClientRect(Handle(), &client);
    const LONG margin = Scaled(kMargin);
    const SIZE button = dpi::Scale(kButtonSize, Dpi());
    const LONG stripBottom = margin + kStripLines * lineHeight_;
    const LONG figuresLeft = std::max<LONG>(client.right - margin - figuresWidth_, margin);
    const LONG bottom = std::max<LONG>(client.bottom - margin, stripBottom + margin);
    return {{margin, margin, client.right - margin, stripBottom},
            {margin, stripBottom + margin, figuresLeft - margin, bottom},
            {figuresLeft, stripBottom + margin, client.right - margin, bottom - button.cy},
            {client.right - margin - button.cx, bottom - button.cy, client.right - margin, bottom}};
}

SIZE HistoryWindow::LeastClientSize() const {
    const LONG margin = Scaled(kMargin);
    const SIZE button = dpi::Scale(kButtonSize, Dpi());
    const auto figureCount = static_cast<LONG>(trainer::history::FigureLines(history_).size());
    // The chart beside the figures, and under the strip the taller of the chart and the
    // removals' figures above the button (the attempts' and the aim below them show from
    // the starting size on, and a smaller window keeps its place), each with the margins Layout
    // keeps around them.
    const LONG chartWidth = trainer::history::kLeastChartWidthInLines * textHeight_;
    const LONG chartHeight = trainer::history::kLeastChartHeightInLines * textHeight_;
    return {3 * margin + chartWidth + figuresWidth_,
            3 * margin + kStripLines * lineHeight_ +
                std::max(chartHeight, figureCount * lineHeight_ + button.cy)};
}

void HistoryWindow::LimitSize(MINMAXINFO& limits) const {
    const SIZE client = LeastClientSize();
    RECT outer{0, 0, client.cx, client.cy};
    dpi::AdjustWindowRect(outer, static_cast<DWORD>(GetWindowLongPtrW(Handle(), GWL_STYLE)),
                          static_cast<DWORD>(GetWindowLongPtrW(Handle(), GWL_EXSTYLE)), Dpi());
    limits.ptMinTrackSize = {outer.right - outer.left, outer.bottom - outer.top};
}

LRESULT HistoryWindow::HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
    case WM_WINDOWPOSCHANGED:
        // Minimized, the window is off the screens, and maximized it covers its screen:
        // either way it is still where the user left it, and a restore brings it there.
        if (IsZoomed(Handle()) != FALSE) {
            restoresFromMaximized_ = true;
        } else if (IsIconic(Handle()) == FALSE && !putBackTo_) {
            if (std::exchange(restoresFromMaximized_, false)) {
                PutBackSoon();
            } else {
                KeepPlace();
            }
        }
        return Window::HandleMessage(message, wParam, lParam);
    case kPutBackAfterRestore:
        PutBack();
        return 0;
    case WM_SIZE:
        PlaceButton(TRUE);
        return 0;
    case WM_GETMINMAXINFO:
        // Before the font is made, while the window is being created, there is no limit.
        if (textHeight_ > 0) {
            LimitSize(*reinterpret_cast<MINMAXINFO*>(lParam));
        }
        return 0;
    case WM_COMMAND:
        if (LOWORD(wParam) == kSaveButton && HIWORD(wParam) == BN_CLICKED) {
            AskWhereToSave();
        }
        return 0;
    case WM_CLOSE:
        // Closed, it is only out of sight: the program opens it again as it was.
        ShowWindow(Handle(), SW_HIDE);
        return 0;
    default:
        return Window::HandleMessage(message, wParam, lParam);
    }
}

void HistoryWindow::Paint(HDC dc, const RECT& /*client*/) {
    PaintOn(dc);
}

void HistoryWindow::PaintOn(HDC dc) const {
    RECT client{};
    GetClientRect(Handle(), &client);
    FillRect(dc, &client, GetSysColorBrush(COLOR_BTNFACE));
    HGDIOBJ old = SelectObject(dc, TextFont());
    const Places places = Layout();
    history_painting::PaintStrip(dc, places.strip, Dpi(), history_);
    history_painting::PaintChart(dc, places.chart, Dpi(), history_);
    history_painting::PaintFigures(dc, places.figures, lineHeight_, history_);
    SelectObject(dc, old);
}

void HistoryWindow::AskWhereToSave() {
    const std::wstring title = Widen(texts::kSaveDialogTitle);
    // The filter: a name and a pattern, each ended by a null, and a null after the last.
    std::wstring filter = Widen(texts::kCsvFileType) + L" (*.csv)";
    filter += L'\0';
    filter += L"*.csv";
    filter += L'\0';
    std::vector<wchar_t> file(MAX_PATH * 4, L'\0');
    const std::wstring suggested = Widen(texts::kCsvSuggestedName);
    std::copy(suggested.begin(), suggested.end(), file.begin());

    OPENFILENAMEW dialog{};
    dialog.lStructSize = sizeof dialog;
    dialog.hwndOwner = Handle();
    dialog.lpstrFilter = filter.c_str();
    dialog.lpstrFile = file.data();
    dialog.nMaxFile = static_cast<DWORD>(file.size());
    dialog.lpstrTitle = title.c_str();
    dialog.lpstrDefExt = L"csv";
    dialog.Flags = OFN_OVERWRITEPROMPT | OFN_PATHMUSTEXIST | OFN_NOCHANGEDIR | OFN_HIDEREADONLY;
    if (GetSaveFileNameW(&dialog) == FALSE) {
        return;
    }
    const std::wstring path(file.data());
    if (const std::string problem = SaveTo(path); !problem.empty()) {
        const std::wstring text = error_box::BreakLongWords(Widen(texts::kSaveFailed) + L" " +
                                                            path + L":\n" + Widen(problem));
        MessageBoxW(Handle(), text.c_str(), Widen(texts::kWindowTitle).c_str(),
                    MB_OK | MB_ICONWARNING);
    }
}
