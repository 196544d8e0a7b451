// SPDX-License-Identifier: MIT
#include "win32/ValueList.h"

#include "trainer/text/Texts.h"
#include "win32/LookTypes.h"
#include "win32/Utf16.h"

#include <algorithm>
#include <windowsx.h>

namespace {

// Draws a two-column list and moves its current row by keyboard and mouse. SetLines splits the
// lines into rows_ and keeps their joined form in text_; key presses and clicks go through MoveTo,
// which alters current_ within the rows there are. Both only invalidate the window, and Paint
// later draws the titles and cells from that state. Measures are scaled at each use, so a new DPI
// needs no stored sizes redone.
constexpr int kTextInset = 2;

} // namespace

ValueList::ValueList(HWND parent, int controlId, const RECT& place, HFONT font,
                     const trainer::look::StatisticsListLook& look)
    : nameTitle_(Widen(look.nameTitle)), valueTitle_(Widen(look.valueTitle)),
      nameWidth_(look.nameWidth), valueWidth_(look.valueWidth),
      cellText_(ToColorRef(look.cellText)),
      cellBrush_(CreateSolidBrush(ToColorRef(look.cellBackground))) {
    Create(ControlParams(L"CureTrainerValueList", parent, controlId, place, font));
}

ValueList::~ValueList() {
    // The brush lives as long as the object. Window's destructor runs after this one and destroys
    // the window, but by then its messages no longer reach this class's Paint.
    DeleteObject(cellBrush_);
}

void ValueList::SetLines(const std::vector<std::string>& lines) {
    rows_.clear();
    for (const std::string& line : lines) {
        // Only the first equals sign splits: "a=b=c" gives "a" and "b=c". A line without one fills
        // the name cell and leaves the value cell empty.
        const std::size_t equals = line.find('=');
        if (equals == std::string::npos) {
            rows_.emplace_back(Widen(line), std::wstring());
        } else {
            rows_.emplace_back(Widen(line.substr(0, equals)), Widen(line.substr(equals + 1)));
        }
    }
    text_ = trainer::JoinLines(lines);
    // A shorter list pulls the current row back: row 5 with three new lines becomes 2. With no
    // lines RowCount is still 1, so the index becomes 0 and not -1.
    current_ = std::min(current_, RowCount() - 1);
    InvalidateRect(Handle(), nullptr, FALSE);
}

int ValueList::RowCount() const {
    // Never 0, so the upper bound RowCount() - 1 is a valid limit for the clamp in MoveTo. Code
    // that indexes rows_ must still check for an empty list.
    return std::max(1, static_cast<int>(rows_.size()));
}

int ValueList::VisibleRows() const {
    RECT client;
    GetClientRect(Handle(), &client);
    const int rowHeight = Scaled(kRowHeight);
    // One row height goes to the titles and a partly visible row is not counted: a client 100 high
    // with rows of 18 gives (100 - 18) / 18 = 4. At least 1, so Page Up and Page Down still move
    // in a very low list.
    return std::max(1, static_cast<int>((client.bottom - rowHeight) / rowHeight));
}

void ValueList::MoveTo(int row) {
    // Callers may pass a row past either end: Page Up from row 1 with four visible rows asks for
    // -3 and lands on 0.
    const int clamped = std::clamp(row, 0, RowCount() - 1);
    if (clamped != current_) {
        current_ = clamped;
        InvalidateRect(Handle(), nullptr, FALSE);
    }
}

LRESULT ValueList::HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
    case WM_GETDLGCODE:
        // Without this answer, dialog keyboard handling would use the arrow keys to move the focus
        // between controls.
        return DLGC_WANTARROWS;
    case WM_KEYDOWN:
        switch (wParam) {
        case VK_UP:
            MoveTo(current_ - 1);
            return 0;
        case VK_DOWN:
            MoveTo(current_ + 1);
            return 0;
        case VK_PRIOR:
            MoveTo(current_ - VisibleRows());
            return 0;
        case VK_NEXT:
            MoveTo(current_ + VisibleRows());
            return 0;
        case VK_HOME:
            MoveTo(0);
            return 0;
        case VK_END:
            MoveTo(RowCount() - 1);
            return 0;
        default:
            break;
        }
        break;
    case WM_LBUTTONDOWN:
    case WM_RBUTTONDOWN: {
        SetFocus(Handle());
        const int y = GET_Y_LPARAM(lParam);
        const int column = GET_X_LPARAM(lParam);
        // The title row and the space right of the columns hold no cell to move to.
        const int rowHeight = Scaled(kRowHeight);
        // The test on y must come before the division, which rounds towards zero: with rows of 18,
        // y = 10 would count as row 0. A click at y = 40 gives (40 - 18) / 18 = row 1.
        if (y >= rowHeight && column < Scaled(nameWidth_ + valueWidth_)) {
            const int row = (y - rowHeight) / rowHeight;
            if (row < RowCount()) {
                MoveTo(row);
            }
        }
        return 0;
    }
    default:
        break;
    }
    return Window::HandleMessage(message, wParam, lParam);
}

void ValueList::PaintCell(HDC dc, RECT cell, const std::wstring& text, bool current) const {
    // The focus is read at each paint and not stored; Window::HandleMessage invalidates the
    // control when the focus changes, which brings the other look.
    const bool focused = GetFocus() == Handle();
    const bool selected = current && !focused;
    FillRect(dc, &cell, selected ? GetSysColorBrush(COLOR_HIGHLIGHT) : cellBrush_);
    SetTextColor(dc, selected ? GetSysColor(COLOR_HIGHLIGHTTEXT) : cellText_);
    const int inset = Scaled(kTextInset);
    ExtTextOutW(dc, cell.left + inset, cell.top + inset, ETO_CLIPPED, &cell, text.c_str(),
                static_cast<UINT>(text.size()), nullptr);
    if (current && focused) {
        // The dotted frame is drawn by XOR, visible on the black cell.
        SetTextColor(dc, RGB(255, 255, 255));
        SetBkColor(dc, RGB(0, 0, 0));
        DrawFocusRect(dc, &cell);
    }
}

void ValueList::Paint(HDC dc, const RECT& client) {
    // The window is never erased, so this fill also covers what lies right of the columns and
    // below the last row.
    FillRect(dc, &client, cellBrush_);
    HGDIOBJ oldFont = SelectObject(dc, TextFont());
    // Texts must not paint their own background over the cell fills.
    SetBkMode(dc, TRANSPARENT);

    const int valueLeft = Scaled(nameWidth_);
    const int valueRight = Scaled(nameWidth_ + valueWidth_);
    const int rowHeight = Scaled(kRowHeight);
    const int inset = Scaled(kTextInset);
    const auto titleCell = [&](RECT cell, const std::wstring& title) {
        FillRect(dc, &cell, GetSysColorBrush(COLOR_BTNFACE));
        DrawEdge(dc, &cell, BDR_RAISEDINNER, BF_RECT);
        SetTextColor(dc, GetSysColor(COLOR_BTNTEXT));
        ExtTextOutW(dc, cell.left + inset, cell.top + inset, ETO_CLIPPED, &cell, title.c_str(),
                    static_cast<UINT>(title.size()), nullptr);
    };
    titleCell(RECT{0, 0, valueLeft, rowHeight}, nameTitle_);
    titleCell(RECT{valueLeft, 0, valueRight, rowHeight}, valueTitle_);

    for (int row = 0; row < RowCount(); ++row) {
        const int top = rowHeight * (row + 1);
        // A row cut by the bottom edge is still drawn; the first one starting at or below it ends
        // the loop.
        if (top >= client.bottom) {
            break;
        }
        // Stands in for the single row of an empty list. Being static, it can be bound by
        // reference like a real row, without copying either.
        static const std::pair<std::wstring, std::wstring> kEmptyRow;
        const auto& [name, value] =
            rows_.empty() ? kEmptyRow : rows_[static_cast<std::size_t>(row)];
        PaintCell(dc, RECT{0, top, valueLeft, top + rowHeight}, name, false);
        PaintCell(dc, RECT{valueLeft, top, valueRight, top + rowHeight}, value, row == current_);
    }
    SelectObject(dc, oldFont);
}
