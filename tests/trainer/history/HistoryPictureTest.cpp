// SPDX-License-Identifier: MIT
#include "trainer/history/HistoryPicture.h"

#include "Removals.h"
#include "trainer/history/StripLayout.h"

#include <algorithm>
#include <cstdio>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace trainer::history {
namespace {

using test::kStart;
using test::Remove;

// Wider than the two pixels of a frontend at 96 dpi, to tell the strong pens from the
// hairlines.
constexpr int kStrong = 3;

// The buffer holds one colour exactly: the hash, six digits and the terminating zero are eight
// characters, as long as each channel prints as two digits.
std::string Hex(const colours::Rgb& colour) {
    char text[8];
    std::snprintf(text, sizeof text, "#%02X%02X%02X", colour.red, colour.green, colour.blue);
    return text;
}

// The width is written even for a hairline, so a pen left at its default width still reads as w1.
// The chart's running mean, width 3 and smooth, becomes "line w3 smooth #8000A0".
std::string PenName(const Pen& pen) {
    return std::string(pen.dashed ? "dashed" : "line") + " w" + std::to_string(pen.width) +
           (pen.smooth ? " smooth " : " ") + Hex(pen.colour);
}

// What an item is and how it is drawn, without where.
struct KindOf {
    // std::visit needs a visitor that takes each alternative of the variant, so a new kind of
    // DrawingItem must get an overload here before the tests compile.
    std::string operator()(const Fill& fill) const { return "fill " + Hex(fill.colour); }
    std::string operator()(const Line& line) const { return PenName(line.pen); }
    std::string operator()(const Polyline& line) const { return "polyline " + PenName(line.pen); }
    std::string operator()(const Text& text) const { return "text " + Hex(text.colour); }
};

// Keeps the list's order, in which later items are drawn over earlier ones, so comparing the names
// also checks what lies over what. Places and the wording of texts are dropped; the tests check
// those on single items.
std::vector<std::string> Kinds(const DrawingList& list) {
    std::vector<std::string> kinds;
    for (const DrawingItem& item : list) {
        kinds.push_back(std::visit(KindOf{}, item));
    }
    return kinds;
}

// times must not be negative: the cast would turn -1 into an enormous count.
void Repeat(std::vector<std::string>& kinds, int times, const std::string& kind) {
    kinds.insert(kinds.end(), static_cast<std::size_t>(times), kind);
}

TEST(HistoryPicture, DrawsTheStripsAveragesDashedUnderTheMarksAndTheAxisOverThem) {
    RemovalHistory history(kStart);
    for (const std::uint32_t delay : {75U, 0U, 140U}) {
        Remove(history, delay);
    }
    // No landing follows this cure, so it has no offset: the zone counts it, but the list gets
    // neither a mark nor a zero line for it.
    history.CureTooEarly(kStart + 5);
    // As the strip's layout test: the axis from x 50 to 386 at y 80, eight ticks.
    const DrawingList list = StripPicture(history, {400, 100, 10, 6}, kStrong);

    std::vector<std::string> expected = {
        "fill #FFFFFF",      "fill #FFE8C0", "text #E08000",      "text #E08000",
        "dashed w1 #0040C0", "text #0040C0", "dashed w1 #009030", "text #009030",
    };
    // Each of the three removals is drawn twice, as a weak mark (items 8 to 10) and, being among
    // the latest, as a strong one (items 11 to 13).
    Repeat(expected, 3, "line w1 #F0A8A8");
    Repeat(expected, 3, "line w3 #D00000");
    // The axis and its eight ticks share a pen; the texts are eight numbers and the unit. With
    // them the list has 8 + 3 + 3 + 9 + 9 = 32 items.
    Repeat(expected, 1 + 8, "line w1 #404040");
    Repeat(expected, 8 + 1, "text #404040");
    EXPECT_EQ(Kinds(list), expected);

    // Fatal, unlike the comparison before it, because indexing past the end of a shorter list
    // would be undefined.
    ASSERT_EQ(list.size(), 32U);
    EXPECT_EQ(list[0], DrawingItem(Fill{{0, 0, 400, 100}, colours::kBackground}));
    EXPECT_EQ(list[1], DrawingItem(Fill{{0, 24, 40, 56}, colours::kEarlyZone}));
    // The mean of 75, 0 and 140 is 71.7 ms, at 50 + 71.7 × 336 / 140 = 222.
    EXPECT_EQ(list[4], DrawingItem(Line{{{222, 10}, {222, 80}}, {colours::kMean, 1, true}}));
    EXPECT_EQ(list[5], DrawingItem(Text{{{222, 10}, Anchor::BottomCenter, "ср"}, colours::kMean}));
    EXPECT_EQ(list[11], DrawingItem(Line{{{230, 24}, {230, 80}}, {colours::kRecent, kStrong}}));
    EXPECT_EQ(list[14], DrawingItem(Line{{{50, 80}, {386, 80}}, {colours::kAxis}}));
    EXPECT_EQ(list[31], DrawingItem(Text{{{20, 84}, Anchor::TopCenter, "мс"}, colours::kAxis}));
}

TEST(HistoryPicture, DrawsTheChartsDotsAndRunningMeanOverItsAxes) {
    RemovalHistory history(kStart);
    Remove(history, 100);
    Remove(history, 200);
    // This landing stays unremoved, and the cure after it has no landing to come. They are the
    // third and fourth events, at x 138 and 174.
    history.DotLanded(kStart + 20);
    history.CureTooEarly(kStart + 30);
    // As the chart's layout test: the plot from 30,15, 359 x 158; five grid lines,
    // eleven event ticks; removals at 66,94 and 102,15.
    const DrawingList list = ChartPicture(history, {400, 200, 10, 6}, kStrong);

    std::vector<std::string> expected = {"fill #FFFFFF"};
    Repeat(expected, 5, "line w1 #E0E0E0");
    Repeat(expected, 2 + 11, "line w1 #404040");
    Repeat(expected, 5 + 11 + 1, "text #404040");
    Repeat(expected, 2, "fill #D00000");
    expected.push_back("polyline line w3 smooth #8000A0");
    expected.push_back("fill #E08000");
    expected.push_back("fill #606060");
    EXPECT_EQ(Kinds(list), expected);

    // 1 + 5 + 13 + 17 items come before the dots, which makes the first removal item 36.
    ASSERT_EQ(list.size(), 41U);
    EXPECT_EQ(list[6], DrawingItem(Line{{{30, 173}, {389, 173}}, {colours::kAxis}}));
    EXPECT_EQ(list[7], DrawingItem(Line{{{30, 15}, {30, 173}}, {colours::kAxis}}));
    // A dot reaches the strong width out from its point each way.
    EXPECT_EQ(list[36], DrawingItem(Fill{{63, 91, 7, 7}, colours::kRecent}));
    EXPECT_EQ(list[37], DrawingItem(Fill{{99, 12, 7, 7}, colours::kRecent}));
    // The running mean goes from 100 ms to 150 ms, at y 54, and stays level across the two events
    // that are not removals.
    EXPECT_EQ(list[38], DrawingItem(Polyline{{{66, 94}, {102, 54}, {138, 54}, {174, 54}},
                                             {colours::kRunningMean, kStrong, false, true}}));
    // Both dots lie below the axis at y 173. The early cure is drawn first although it is the
    // later event.
    EXPECT_EQ(list[39], DrawingItem(Fill{{171, 175, 7, 7}, colours::kEarly}));
    EXPECT_EQ(list[40], DrawingItem(Fill{{135, 180, 7, 7}, colours::kNotRemoved}));
}

TEST(HistoryPicture, DrawsLandedEarlyCuresInTheEarlyColourOverZero) {
    RemovalHistory history(kStart);
    Remove(history, 100);
    // Ending at 940 for a landing at 1000, the cure gets an offset of -60 ms, so both scales have
    // to reach below zero.
    history.CureTooEarly(kStart + 940);
    history.DotLanded(kStart + 1000);

    // Where the strip's zero and mark lie is its layout's test; here, what they are drawn
    // with and that the mark comes over the line.
    const Area area{400, 200, 10, 6};
    const DrawingList strip = StripPicture(history, area, kStrong);
    // Laid out from the same history and area as the picture, so its segments can be looked up in
    // the list as they are.
    const StripDrawing stripLayout = LayOutStrip(history, area);
    ASSERT_EQ(stripLayout.earlyMarks.size(), 1U);
    const auto zeroAt = std::find(strip.begin(), strip.end(),
                                  DrawingItem(Line{stripLayout.zero, {colours::kAxis}}));
    const auto earlyAt =
        std::find(strip.begin(), strip.end(),
                  DrawingItem(Line{stripLayout.earlyMarks[0], {colours::kEarly, kStrong}}));
    // Both must be found before they are compared: with no mark in the list, earlyAt would be
    // end() and the comparison would hold anyway.
    ASSERT_NE(zeroAt, strip.end());
    ASSERT_NE(earlyAt, strip.end());
    EXPECT_LT(zeroAt, earlyAt) << "the mark over the zero line";

    // On the chart, as its layout test: zero across at y 94, the early cure at 107,141.
    const DrawingList chart = ChartPicture(history, area, kStrong);
    EXPECT_NE(std::find(chart.begin(), chart.end(),
                        DrawingItem(Line{{{36, 94}, {389, 94}}, {colours::kAxis}})),
              chart.end());
    EXPECT_NE(
        std::find(chart.begin(), chart.end(), DrawingItem(Fill{{104, 138, 7, 7}, colours::kEarly})),
        chart.end());
}

TEST(HistoryPicture, DrawsAColumnOfRemovalsAsOneBarTheDotsWidth) {
    RemovalHistory history(kStart);
    for (std::uint32_t delay = 1; delay <= 10'000; ++delay) {
        Remove(history, delay);
    }
    // As the chart's layout test: the first column's removals from y 172 to 173 at x 43.
    const DrawingList list = ChartPicture(history, {400, 200, 10, 6}, 2);
    // The alternative is tested first, because std::get throws for an item of another kind.
    const auto first = std::find_if(list.begin(), list.end(), [](const DrawingItem& item) {
        return std::holds_alternative<Fill>(item) &&
               std::get<Fill>(item).colour == colours::kRecent;
    });
    ASSERT_NE(first, list.end());
    // The strong width of 2 reaches out on each side: from x 43 - 2, 5 wide, and from y 172 - 2, 1
    // + 5 = 6 high.
    EXPECT_EQ(std::get<Fill>(*first).box, (Box{41, 170, 5, 6}));
}

struct PlaceCase {
    const char* what;
    Anchor anchor;
    int width;
    int height;
    // The box for a text put at 100,50, the point that each case shares.
    Box box;
};

// Half of the size is rounded down before it is taken off: 31 by 13, centred, starts at 100 - 15
// and 50 - 6, the same corner as 30 by 12.
TEST(HistoryPicture, PlacesAMeasuredTextByItsAnchor) {
    const PlaceCase cases[] = {
        {"below the point, centred", Anchor::TopCenter, 30, 12, {85, 50, 30, 12}},
        {"above the point, centred", Anchor::BottomCenter, 30, 12, {85, 38, 30, 12}},
        {"ending at the point", Anchor::RightMiddle, 30, 12, {70, 44, 30, 12}},
        {"centred on the point", Anchor::Center, 30, 12, {85, 44, 30, 12}},
        {"an odd size leaves the extra pixel right and below",
         Anchor::Center,
         31,
         13,
         {85, 44, 31, 13}},
    };
    for (const PlaceCase& place : cases) {
        EXPECT_EQ(PlaceText({{100, 50}, place.anchor, "мс"}, place.width, place.height), place.box)
            << place.what;
    }
}

} // namespace
} // namespace trainer::history
