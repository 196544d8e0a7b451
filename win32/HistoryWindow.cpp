// SPDX-License-Identifier: MIT
#include "win32/HistoryWindow.h"

#include "trainer/history/HistoryCsv.h"
#include "trainer/history/HistoryFigures.h"
#include "trainer/history/HistoryTexts.h"
#include "win32/HistoryPainting.h"
#include "win32/PaintBuffer.h"
#include "win32/Utf16.h"
#include "win32/WholeFile.h"

#include <algorithm>
#include <commdlg.h>
#include <vector>

namespace texts = trainer::history::texts;

namespace {

constexpr int kMargin = 8;
constexpr SIZE kStartingSize{720, 480};
constexpr SIZE kButtonSize{90, 25};
constexpr int kSaveButton = 100;

} // namespace

HistoryWindow::HistoryWindow(const trainer::history::RemovalHistory& history)
    : history_(history), font_(L"MS Sans Serif", 11) {
    const std::wstring title = Widen(texts::kWindowTitle);
    CreateParams params;
    params.className = L"CureTrainerHistory";
    params.classStyle = CS_HREDRAW | CS_VREDRAW;
    params.style = WS_OVERLAPPEDWINDOW | WS_CLIPCHILDREN;
    params.caption = title.c_str();
    params.width = kStartingSize.cx;
    params.height = kStartingSize.cy;
    Create(params);

    HDC dc = GetDC(Handle());
    HGDIOBJ old = SelectObject(dc, font_.Handle());
    TEXTMETRICW metrics{};
    GetTextMetricsW(dc, &metrics);
    lineHeight_ = static_cast<int>(metrics.tmHeight) + 4;
    // Room for the longest name and a value of seven digits.
    for (const trainer::history::FigureLine& line : trainer::history::FigureLines(history_)) {
        const std::wstring text = Widen(line.name) + L"  0000000";
        SIZE size{};
        GetTextExtentPoint32W(dc, text.c_str(), static_cast<int>(text.size()), &size);
        figuresWidth_ = std::max(figuresWidth_, static_cast<int>(size.cx));
    }
    SelectObject(dc, old);
    ReleaseDC(Handle(), dc);

    const std::wstring save = Widen(texts::kSave);
    saveButton_ = CreateWindowExW(0, L"BUTTON", save.c_str(),
                                  WS_CHILD | WS_VISIBLE | WS_TABSTOP | BS_PUSHBUTTON, 0, 0,
                                  kButtonSize.cx, kButtonSize.cy, Handle(),
                                  reinterpret_cast<HMENU>(static_cast<INT_PTR>(kSaveButton)),
                                  GetModuleHandleW(nullptr), nullptr);
    SendMessageW(saveButton_, WM_SETFONT, reinterpret_cast<WPARAM>(font_.Handle()), FALSE);
    const RECT button = Layout().button;
    MoveWindow(saveButton_, button.left, button.top, button.right - button.left,
               button.bottom - button.top, FALSE);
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
    const LONG stripBottom = kMargin + 7 * lineHeight_;
    const LONG figuresLeft = std::max<LONG>(client.right - kMargin - figuresWidth_, kMargin);
    const LONG bottom = std::max<LONG>(client.bottom - kMargin, stripBottom + kMargin);
    return {{kMargin, kMargin, client.right - kMargin, stripBottom},
            {kMargin, stripBottom + kMargin, figuresLeft - kMargin, bottom},
            {figuresLeft, stripBottom + kMargin, client.right - kMargin, bottom - kButtonSize.cy},
            {client.right - kMargin - kButtonSize.cx, bottom - kButtonSize.cy,
             client.right - kMargin, bottom}};
}

LRESULT HistoryWindow::HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
    case WM_SIZE: {
        const RECT button = Layout().button;
        MoveWindow(saveButton_, button.left, button.top, button.right - button.left,
                   button.bottom - button.top, TRUE);
        return 0;
    }
    case WM_COMMAND:
        if (LOWORD(wParam) == kSaveButton && HIWORD(wParam) == BN_CLICKED) {
            AskWhereToSave();
        }
        return 0;
    case WM_ERASEBKGND:
        return 1;
    case WM_PAINT:
        Paint();
        return 0;
    case WM_CLOSE:
        // Closed, it is only out of sight: the program opens it again as it was.
        ShowWindow(Handle(), SW_HIDE);
        return 0;
    default:
        return Window::HandleMessage(message, wParam, lParam);
    }
}

void HistoryWindow::Paint() {
    const PaintBuffer buffer(Handle());
    PaintOn(buffer.Dc());
}

void HistoryWindow::PaintOn(HDC dc) const {
    RECT client{};
    GetClientRect(Handle(), &client);
    FillRect(dc, &client, GetSysColorBrush(COLOR_BTNFACE));
    HGDIOBJ old = SelectObject(dc, font_.Handle());
    const Places places = Layout();
    history_painting::PaintStrip(dc, places.strip, history_);
    history_painting::PaintChart(dc, places.chart, history_);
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
        const std::wstring text = Widen(texts::kSaveFailed) + L" " + path + L":\n" + Widen(problem);
        MessageBoxW(Handle(), text.c_str(), Widen(texts::kWindowTitle).c_str(),
                    MB_OK | MB_ICONWARNING);
    }
}
