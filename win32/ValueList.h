// SPDX-License-Identifier: MIT
#pragma once

#include "trainer/look/MainWindowLook.h"
#include "win32/Window.h"

#include <string>
#include <utility>
#include <vector>

// A read-only list of "name=value" lines in two columns under raised title cells: the
// text before the first equals sign in the first column, the rest in the second. Cells
// in the look's colours and no grid lines; rows 18 pixels high, texts 2 pixels in from
// each cell's left and top. The current cell is always in the value column, moved by
// the mouse and the arrow keys; it shows in the system's selection colours while the
// list has no focus and with a dotted focus frame while it has it. With no lines the
// list still shows one empty row.
class ValueList final : public Window {
public:
    static constexpr int kRowHeight = 18;

    ValueList(HWND parent, int controlId, const RECT& place, HFONT font,
              const trainer::look::StatisticsListLook& look);
    ~ValueList() override;

    void SetLines(const std::vector<std::string>& lines);
    // The lines as they were given, each followed by CR LF; empty without lines.
    const std::string& Text() const { return text_; }

private:
    LRESULT HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) override;
    void Paint(HDC dc, const RECT& client) override;
    void PaintCell(HDC dc, RECT cell, const std::wstring& text, bool current) const;
    int RowCount() const;
    void MoveTo(int row);
    int VisibleRows() const;

    std::wstring nameTitle_;
    std::wstring valueTitle_;
    int nameWidth_;
    int valueWidth_;
    COLORREF cellText_;
    HBRUSH cellBrush_;
    std::vector<std::pair<std::wstring, std::wstring>> rows_;
    std::string text_;
    int current_ = 0;
};
