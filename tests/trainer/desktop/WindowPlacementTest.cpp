// SPDX-License-Identifier: MIT
// Which windows go with the main window's icon.
#include "trainer/desktop/WindowPlacement.h"

#include "FakeDesktop.h"

#include <gtest/gtest.h>
#include <ostream>
#include <vector>

namespace trainer {

// A failure names the windows that show.
void PrintTo(const PerWindow<bool>& showing, std::ostream* out) {
    const char* const names[] = {"main", "mob bar", "cure bar", "cure button", "history"};
    *out << "{";
    for (const ProgramWindow window : kProgramWindows) {
        if (showing[window]) {
            *out << " " << names[static_cast<int>(window)];
        }
    }
    *out << " }";
}

namespace {

using enum ProgramWindow;

// What shows: the main window, the mob's bar, the character's bar, the cure button, the
// history. The main window is never shown or hidden for it.
using Showing = PerWindow<bool>;

const Showing kAllOpen{true, true, true, true, true};
const Showing kHistoryClosed{true, true, true, true, false};
const Showing kOnlyTheIcon{true, false, false, false, false};

TEST(WindowPlacement, TheOtherWindowsGoWithTheMinimizedMainWindowAndAnOpenHistoryComesBack) {
    struct Step {
        bool minimized; // what the main window reports
        Showing after;
    };
    struct Case {
        const char* name;
        Showing before;
        std::vector<Step> steps;
        int showings; // every show and hide asked for
    };
    const Case cases[] = {
        {"an open history hides and comes back",
         kAllOpen,
         {{true, kOnlyTheIcon}, {false, kAllOpen}},
         8},
        {"a closed history stays closed",
         kHistoryClosed,
         {{true, kOnlyTheIcon}, {false, kHistoryClosed}},
         6},
        {"an open history comes back after every icon",
         kAllOpen,
         {{true, kOnlyTheIcon}, {false, kAllOpen}, {true, kOnlyTheIcon}, {false, kAllOpen}},
         16},
        {"a second report of the icon changes nothing, and the history still comes back",
         kAllOpen,
         {{true, kOnlyTheIcon}, {true, kOnlyTheIcon}, {false, kAllOpen}},
         8},
        {"a restore with no icon before it changes nothing", kAllOpen, {{false, kAllOpen}}, 0},
        {"a bar the window manager took away comes back with the main window",
         {true, false, true, true, false},
         {{true, kOnlyTheIcon}, {false, kHistoryClosed}},
         6},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        sim::FakeDesktop desktop;
        WindowPlacement placement;
        placement.Attach(desktop);
        placement.PlaceAsTheyAre();
        desktop.showing = c.before;
        for (const Step& step : c.steps) {
            placement.MainWindowMinimized(step.minimized);
            EXPECT_EQ(desktop.showing, step.after) << "minimized: " << step.minimized;
        }
        int showings = 0;
        for (const ProgramWindow window : kProgramWindows) {
            showings += desktop.showings[window];
        }
        EXPECT_EQ(showings, c.showings);
        EXPECT_EQ(desktop.showings[MainWindow], 0);
    }
}

} // namespace
} // namespace trainer
