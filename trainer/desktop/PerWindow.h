// SPDX-License-Identifier: MIT
#pragma once

#include <array>
#include <cstddef>
#include <utility>

namespace trainer {

// One of the program's windows, for what happens to it alone.
enum class ProgramWindow { MainWindow, MobBar, CharBar, CureButton, HistoryWindow };

// Every window, in the order above: the main window, the three floating windows in the
// design's order, the removal history last.
inline constexpr std::array kProgramWindows{ProgramWindow::MainWindow, ProgramWindow::MobBar,
                                            ProgramWindow::CharBar, ProgramWindow::CureButton,
                                            ProgramWindow::HistoryWindow};

// The windows that float beside the main window, above the other programs' windows.
inline constexpr std::array kFloatingWindows{ProgramWindow::MobBar, ProgramWindow::CharBar,
                                             ProgramWindow::CureButton};

// The windows the design lays out together: the main window and the floating ones.
inline constexpr std::array kLaidOutWindows{ProgramWindow::MainWindow, ProgramWindow::MobBar,
                                            ProgramWindow::CharBar, ProgramWindow::CureButton};

// One `T` for each of the program's windows, so that a rule about the windows names
// them in one place (kProgramWindows) and is written once for all of them.
template <class T> class PerWindow {
public:
    PerWindow() = default;
    // In the order of kProgramWindows.
    PerWindow(T mainWindow, T mobBar, T charBar, T cureButton, T historyWindow)
        : items_{std::move(mainWindow), std::move(mobBar), std::move(charBar),
                 std::move(cureButton), std::move(historyWindow)} {}

    T& operator[](ProgramWindow window) { return items_[static_cast<std::size_t>(window)]; }
    const T& operator[](ProgramWindow window) const {
        return items_[static_cast<std::size_t>(window)];
    }

    friend bool operator==(const PerWindow&, const PerWindow&) = default;

private:
    std::array<T, kProgramWindows.size()> items_{};
};

} // namespace trainer
