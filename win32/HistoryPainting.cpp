// SPDX-License-Identifier: MIT
#include "win32/HistoryPainting.h"

#include "trainer/history/ChartLayout.h"
#include "trainer/history/Colours.h"
#include "trainer/history/HistoryFigures.h"
#include "trainer/history/StripLayout.h"
#include "win32/Dpi.h"
#include "win32/Utf16.h"

#include <algorithm>
#include <vector>

namespace history_painting {

namespace {

namespace colours = trainer::history::colours;
using trainer::history::Anchor;
using trainer::history::Label;
using trainer::history::Point;
using trainer::history::Segment;

COLORREF ToColorRef(const colours::Rgb& rgb) {
    return RGB(rgb.red, rgb.green, rgb.blue);
}

// A pen selected into the device context while the object lives.
class SelectedPen {
public:
    SelectedPen(HDC dc, const colours::Rgb& colour, int width = 1, int style = PS_SOLID)
        : dc_(dc), pen_(CreatePen(style, width, ToColorRef(colour))), old_(SelectObject(dc, pen_)) {
    }
    ~SelectedPen() {
        SelectObject(dc_, old_);
        DeleteObject(pen_);
    }
    SelectedPen(const SelectedPen&) = delete;
    SelectedPen& operator=(const SelectedPen&) = delete;

private:
    HDC dc_;
    HPEN pen_;
    HGDIOBJ old_;
};

void Fill(HDC dc, const RECT& rect, const colours::Rgb& colour) {
    HBRUSH brush = CreateSolidBrush(ToColorRef(colour));
    FillRect(dc, &rect, brush);
    DeleteObject(brush);
}

// The thickness of a strong mark or line, in design pixels.
constexpr int kStrongWidth = 2;

void Dot(HDC dc, int x, int top, int bottom, UINT dpi, const colours::Rgb& colour) {
    const int reach = dpi::Scale(kStrongWidth, dpi);
    Fill(dc,
         {x - reach, std::min(top, bottom) - reach, x + reach + 1,
          std::max(top, bottom) + reach + 1},
         colour);
}

void Draw(HDC dc, const Segment& segment) {
    MoveToEx(dc, segment.from.x, segment.from.y, nullptr);
    // LineTo leaves out the last pixel, which the engine's segments include.
    const int dx = segment.to.x > segment.from.x ? 1 : (segment.to.x < segment.from.x ? -1 : 0);
    const int dy = segment.to.y > segment.from.y ? 1 : (segment.to.y < segment.from.y ? -1 : 0);
    LineTo(dc, segment.to.x + dx, segment.to.y + (dx == 0 && dy == 0 ? 1 : dy));
}

void Draw(HDC dc, const Label& label, const colours::Rgb& colour) {
    const std::wstring text = Widen(label.text);
    SIZE size{};
    GetTextExtentPoint32W(dc, text.c_str(), static_cast<int>(text.size()), &size);
    int x = label.at.x - size.cx / 2;
    int y = label.at.y - size.cy / 2;
    switch (label.anchor) {
    case Anchor::TopCenter:
        y = label.at.y;
        break;
    case Anchor::BottomCenter:
        y = label.at.y - size.cy;
        break;
    case Anchor::RightMiddle:
        x = label.at.x - size.cx;
        break;
    case Anchor::Center:
        break;
    }
    SetTextColor(dc, ToColorRef(colour));
    TextOutW(dc, x, y, text.c_str(), static_cast<int>(text.size()));
}

// Draws in the place's own coordinates, clipped to it, as the engine laid it out.
class PlaceContext {
public:
    PlaceContext(HDC dc, const RECT& place) : dc_(dc), saved_(SaveDC(dc)) {
        IntersectClipRect(dc, place.left, place.top, place.right, place.bottom);
        OffsetViewportOrgEx(dc, place.left, place.top, nullptr);
        SetBkMode(dc, TRANSPARENT);
        Fill(dc, {0, 0, place.right - place.left, place.bottom - place.top}, colours::kBackground);
    }
    ~PlaceContext() { RestoreDC(dc_, saved_); }
    PlaceContext(const PlaceContext&) = delete;
    PlaceContext& operator=(const PlaceContext&) = delete;

private:
    HDC dc_;
    int saved_;
};

trainer::history::Area AreaOf(HDC dc, const RECT& place) {
    TEXTMETRICW metrics{};
    GetTextMetricsW(dc, &metrics);
    SIZE digit{};
    GetTextExtentPoint32W(dc, L"0", 1, &digit);
    return {place.right - place.left, place.bottom - place.top, static_cast<int>(metrics.tmHeight),
            static_cast<int>(digit.cx)};
}

} // namespace

void PaintStrip(HDC dc, const RECT& place, UINT dpi,
                const trainer::history::RemovalHistory& history) {
    const trainer::history::StripDrawing strip =
        trainer::history::LayOutStrip(history, AreaOf(dc, place));
    const PlaceContext context(dc, place);
    const trainer::history::Box& zone = strip.earlyZone;
    Fill(dc, {zone.left, zone.top, zone.left + zone.width, zone.top + zone.height},
         colours::kEarlyZone);
    Draw(dc, strip.earlyName, colours::kEarly);
    Draw(dc, strip.earlyCount, colours::kEarly);

    // The averages under the marks: a removal at the mean still shows.
    const colours::Rgb averageColours[] = {colours::kMean, colours::kMedian};
    for (std::size_t i = 0; i < strip.averageLines.size(); ++i) {
        const SelectedPen pen(dc, averageColours[i], 1, PS_DOT);
        Draw(dc, strip.averageLines[i]);
        Draw(dc, strip.averageNames[i], averageColours[i]);
    }
    {
        const SelectedPen pen(dc, colours::kOlder);
        for (const Segment& mark : strip.olderMarks) {
            Draw(dc, mark);
        }
    }
    {
        const SelectedPen pen(dc, colours::kRecent, dpi::Scale(kStrongWidth, dpi));
        for (const Segment& mark : strip.recentMarks) {
            Draw(dc, mark);
        }
    }
    const SelectedPen pen(dc, colours::kAxis);
    Draw(dc, strip.axis);
    for (const Segment& tick : strip.ticks) {
        Draw(dc, tick);
    }
    for (const Label& label : strip.tickLabels) {
        Draw(dc, label, colours::kAxis);
    }
    Draw(dc, strip.unit, colours::kAxis);
}

void PaintChart(HDC dc, const RECT& place, UINT dpi,
                const trainer::history::RemovalHistory& history) {
    const trainer::history::ChartDrawing chart =
        trainer::history::LayOutChart(history, AreaOf(dc, place));
    const PlaceContext context(dc, place);
    {
        const SelectedPen pen(dc, colours::kGrid);
        for (const Segment& line : chart.gridLines) {
            Draw(dc, line);
        }
    }
    {
        const SelectedPen pen(dc, colours::kAxis);
        const trainer::history::Box& plot = chart.plot;
        const int bottom = plot.top + plot.height;
        Draw(dc, {{plot.left, bottom}, {plot.left + plot.width, bottom}});
        Draw(dc, {{plot.left, plot.top}, {plot.left, bottom}});
        for (const Segment& tick : chart.eventTicks) {
            Draw(dc, tick);
        }
    }
    for (const Label& label : chart.delayLabels) {
        Draw(dc, label, colours::kAxis);
    }
    for (const Label& label : chart.eventLabels) {
        Draw(dc, label, colours::kAxis);
    }
    Draw(dc, chart.unit, colours::kAxis);

    for (const Segment& removal : chart.removals) {
        Dot(dc, removal.from.x, removal.from.y, removal.to.y, dpi, colours::kRecent);
    }
    if (!chart.runningMean.empty()) {
        std::vector<POINT> line;
        for (const Point& point : chart.runningMean) {
            line.push_back({point.x, point.y});
        }
        const SelectedPen pen(dc, colours::kRunningMean, dpi::Scale(kStrongWidth, dpi));
        Polyline(dc, line.data(), static_cast<int>(line.size()));
    }
    for (const Point& point : chart.tooEarly) {
        Dot(dc, point.x, point.y, point.y, dpi, colours::kEarly);
    }
    for (const Point& point : chart.notRemoved) {
        Dot(dc, point.x, point.y, point.y, dpi, colours::kNotRemoved);
    }
}

void PaintFigures(HDC dc, const RECT& place, int lineHeight,
                  const trainer::history::RemovalHistory& history) {
    SetBkMode(dc, TRANSPARENT);
    const std::vector<trainer::history::FigureLine> lines = trainer::history::FigureLines(history);
    int top = place.top;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const auto& colour = colours::kFigureColours[i];
        SetTextColor(dc, ToColorRef(colour.coloured ? colour.colour : colours::kText));
        RECT row{place.left, top, place.right, top + lineHeight};
        const std::wstring name = Widen(lines[i].name);
        DrawTextW(dc, name.c_str(), static_cast<int>(name.size()), &row,
                  DT_LEFT | DT_SINGLELINE | DT_NOPREFIX | DT_VCENTER);
        SetTextColor(dc, ToColorRef(colours::kText));
        const std::wstring value = Widen(lines[i].value);
        DrawTextW(dc, value.c_str(), static_cast<int>(value.size()), &row,
                  DT_RIGHT | DT_SINGLELINE | DT_NOPREFIX | DT_VCENTER);
        top += lineHeight;
    }
}

} // namespace history_painting
