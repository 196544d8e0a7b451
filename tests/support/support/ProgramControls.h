// SPDX-License-Identifier: MIT
#pragma once

#include <string>
#include <vector>

class BitmapButton;
class CastBarWidget;
class Program;
class QCheckBox;
class QLabel;
class QPushButton;
class SpinEdit;
class ValueList;

// The controls of the program's four windows, found by their object names, as a test
// reaches them. A control that is missing throws std::logic_error naming it.
struct ProgramControls {
    explicit ProgramControls(Program& program);

    QLabel& mobLabel;
    QCheckBox& repeatBox;
    SpinEdit& pauseEdit;
    QLabel& mobCastTimeLabel;
    SpinEdit& mobCastTimeEdit;
    QLabel& charLabel;
    QLabel& charCastTimeLabel;
    SpinEdit& charCastTimeEdit;
    QLabel& reuseTimeLabel;
    SpinEdit& reuseTimeEdit;
    QLabel& resultLabel;
    QLabel& statisticsLabel;
    ValueList& statisticsList;
    QPushButton& resetButton;
    QPushButton& copyButton;
    QLabel& creditLabel;

    CastBarWidget& mobBar;
    CastBarWidget& charBar;
    BitmapButton& cureButton;
};

// The statistics lines as the list's cells show them ("name=value"); its one empty row
// when there are none shows no line.
std::vector<std::string> ShownLines(const ValueList& list);
