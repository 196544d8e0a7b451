// SPDX-License-Identifier: MIT
#include "win32/HistoryPainting.h"

#include "trainer/history/Aim.h"
#include "trainer/history/Colours.h"
#include "trainer/history/HistoryFigures.h"
#include "trainer/history/HistoryPicture.h"
#include "win32/Dpi.h"
#include "win32/LookTypes.h"
#include "win32/Utf16.h"

#include <variant>
#include <vector>

namespace history_painting {

namespace {

namespace colours = trainer::history::colours;
namespace history = trainer::history;

// The thickness of a strong mark or line, and a dot's reach, in design pixels.
constexpr int kStrongWidth = 2;

void Fill(HDC dc, const RECT& rect, const colours::Rgb& colour) {
    HBRUSH brush = CreateSolidBrush(ToColorRef(colour));
    FillRect(dc, &rect, brush);
    DeleteObject(brush);
}

HPEN MakePen(const history::Pen& pen) {
    if (!pen.dashed) {
        return CreatePen(PS_SOLID, pen.width, ToColorRef(pen.colour));
    }
    // A geometric pen's dashes are counted in pen widths; a cosmetic pen's own in the
    // system's style units, three pixels each.
    const LOGBRUSH brush{BS_SOLID, ToColorRef(pen.colour), 0};
    const DWORD dashes[] = {static_cast<DWORD>(history::kDash.drawn),
                            static_cast<DWORD>(history::kDash.gap)};
    return ExtCreatePen(PS_GEOMETRIC | PS_USERSTYLE | PS_ENDCAP_FLAT, static_cast<DWORD>(pen.width),
                        &brush, 2, dashes);
}

// Paints the items in order. A long run has a line per column of the strip, most in
// the same pen: a pen is made only when it changes.
class ItemPainter {
public:
    explicit ItemPainter(HDC dc) : dc_(dc) {}
    ~ItemPainter() {
        if (pen_ != nullptr) {
            SelectObject(dc_, oldPen_);
            DeleteObject(pen_);
        }
    }
    ItemPainter(const ItemPainter&) = delete;
    ItemPainter& operator=(const ItemPainter&) = delete;

    void operator()(const history::Fill& fill) {
        const history::Box& box = fill.box;
        Fill(dc_, {box.left, box.top, box.left + box.width, box.top + box.height}, fill.colour);
    }
    void operator()(const history::Line& line) {
        Use(line.pen);
        const history::Segment& segment = line.segment;
        MoveToEx(dc_, segment.from.x, segment.from.y, nullptr);
        // LineTo leaves out the last pixel, which the engine's lines include.
        const int dx = segment.to.x > segment.from.x ? 1 : (segment.to.x < segment.from.x ? -1 : 0);
        const int dy = segment.to.y > segment.from.y ? 1 : (segment.to.y < segment.from.y ? -1 : 0);
        LineTo(dc_, segment.to.x + dx, segment.to.y + (dx == 0 && dy == 0 ? 1 : dy));
    }
    // GDI draws no smoothed lines: a smooth one is drawn plain.
    void operator()(const history::Polyline& line) {
        Use(line.pen);
        std::vector<POINT> points;
        for (const history::Point& point : line.points) {
            points.push_back({point.x, point.y});
        }
        Polyline(dc_, points.data(), static_cast<int>(points.size()));
    }
    void operator()(const history::Text& text) {
        const std::wstring shown = Widen(text.label.text);
        SIZE size{};
        GetTextExtentPoint32W(dc_, shown.c_str(), static_cast<int>(shown.size()), &size);
        const history::Box box = history::PlaceText(text.label, size.cx, size.cy);
        SetTextColor(dc_, ToColorRef(text.colour));
        TextOutW(dc_, box.left, box.top, shown.c_str(), static_cast<int>(shown.size()));
    }

private:
    void Use(const history::Pen& pen) {
        if (pen_ != nullptr && pen == current_) {
            return;
        }
        HPEN made = MakePen(pen);
        const HGDIOBJ old = SelectObject(dc_, made);
        if (pen_ == nullptr) {
            oldPen_ = old;
        } else {
            DeleteObject(pen_);
        }
        pen_ = made;
        current_ = pen;
    }

    HDC dc_;
    HPEN pen_ = nullptr;
    HGDIOBJ oldPen_ = nullptr;
    history::Pen current_{};
};

// Paints the list in the place's own coordinates, clipped to it, as the engine laid it
// out.
void PaintIn(HDC dc, const RECT& place, const history::DrawingList& list) {
    const int saved = SaveDC(dc);
    IntersectClipRect(dc, place.left, place.top, place.right, place.bottom);
    OffsetViewportOrgEx(dc, place.left, place.top, nullptr);
    SetBkMode(dc, TRANSPARENT);
    {
        ItemPainter paint(dc);
        for (const history::DrawingItem& item : list) {
            std::visit(paint, item);
        }
    }
    RestoreDC(dc, saved);
}

history::Area AreaOf(HDC dc, const RECT& place) {
    TEXTMETRICW metrics{};
    GetTextMetricsW(dc, &metrics);
    SIZE digit{};
    GetTextExtentPoint32W(dc, L"0", 1, &digit);
    return {place.right - place.left, place.bottom - place.top, static_cast<int>(metrics.tmHeight),
            static_cast<int>(digit.cx)};
}

} // namespace

void PaintStrip(HDC dc, const RECT& place, UINT dpi, const history::RemovalHistory& history) {
    PaintIn(dc, place,
            history::StripPicture(history, AreaOf(dc, place), dpi::Scale(kStrongWidth, dpi)));
}

void PaintChart(HDC dc, const RECT& place, UINT dpi, const history::RemovalHistory& history) {
    PaintIn(dc, place,
            history::ChartPicture(history, AreaOf(dc, place), dpi::Scale(kStrongWidth, dpi)));
}

void PaintFigures(HDC dc, const RECT& place, int lineHeight,
                  const trainer::history::RemovalHistory& history) {
    SetBkMode(dc, TRANSPARENT);
    const std::vector<trainer::history::FigureLine> lines =
        trainer::history::WindowFigureLines(history);
    int top = place.top;
    // Lines that do not fit whole are left out, as the aim is cut at the place's bottom:
    // below it is the save button.
    for (std::size_t i = 0; i < lines.size() && top + lineHeight <= place.bottom; ++i) {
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
    const std::wstring aim =
        Widen(trainer::history::AimText(trainer::history::AimFrom(history.Attempts())));
    RECT rest{place.left, top, place.right, place.bottom};
    SetTextColor(dc, ToColorRef(colours::kText));
    DrawTextW(dc, aim.c_str(), static_cast<int>(aim.size()), &rest,
              DT_LEFT | DT_WORDBREAK | DT_NOPREFIX);
}

} // namespace history_painting
