// SPDX-License-Identifier: MIT
#pragma once

#include "trainer/history/RemovalHistory.h"

#include <windows.h>

// The history's drawings with GDI: what the engine lays out for the place's size, in
// the engine's colours, in the font selected into `dc`. The strong marks and the dots are
// as thick as `dpi` scales them; the hairlines stay a pixel, one per column of a long run.
namespace history_painting {

void PaintStrip(HDC dc, const RECT& place, UINT dpi,
                const trainer::history::RemovalHistory& history);
void PaintChart(HDC dc, const RECT& place, UINT dpi,
                const trainer::history::RemovalHistory& history);
// The figures, a name and its value on each line, `lineHeight` apart, and under them
// where to aim, wrapped to the place's width.
void PaintFigures(HDC dc, const RECT& place, int lineHeight,
                  const trainer::history::RemovalHistory& history);

} // namespace history_painting
