// SPDX-License-Identifier: MIT
#include "ShownInvariants.h"

#include "qt/BitmapButton.h"
#include "qt/SpinEdit.h"
#include "qt/ValueList.h"
#include "support/TrainerInvariants.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>
#include <QRegularExpression>
#include <utility>

namespace {

// Compares what the controls show with what the trainer holds, and adds a sentence to problems for
// each broken rule. CheckShownInvariants is the entry: it hands the settings, the statistics, the
// result label and the bars to the helpers, then compares button states and window visibility
// itself. Nothing here clears the list or stops at the first problem, so one call can report
// several and a caller can gather them over many calls.
void CheckSpinEdit(const char* name, const SpinEdit& edit, double trainerValue,
                   std::vector<std::string>& problems) {
    stress::CheckSetting(name, edit.Rule(), edit.Value(), problems);
    bool read = false;
    // Reads the text in the default locale, so where the decimal sign is a comma, "1,5" gives 1.5.
    // Unreadable text gives 0, which only the read flag tells from a real zero.
    const double shown = QLocale().toDouble(edit.Editor()->text(), &read);
    // The comparison is exact: a value of 0.25 shown rounded as "0.3" is a problem.
    if (!read || shown != edit.Value()) {
        problems.push_back(std::string(name) + " shows \"" + edit.Editor()->text().toStdString() +
                           "\" for " + std::to_string(edit.Value()));
    }
    if (trainerValue != edit.Value()) {
        problems.push_back(std::string(name) + " is " + std::to_string(edit.Value()) +
                           " but the trainer has " + std::to_string(trainerValue));
    }
}

void CheckStatistics(const ValueList& list, const std::vector<std::string>& listed,
                     std::vector<std::string>& problems) {
    const std::vector<std::string> lines = ShownLines(list);
    if (lines != listed) {
        problems.push_back("the list's cells do not show the trainer's lines");
    }
    // An empty list has already been compared with the trainer's lines and has no figures to read,
    // so it is accepted here.
    if (lines.empty()) {
        return;
    }
    if (const auto shown = stress::ReadStatistics(lines, problems)) {
        stress::CheckStatistics(*shown, problems);
    }
}

void CheckResultLabel(const QLabel& label, std::vector<std::string>& problems) {
    // Static, so the pattern is compiled once although the check runs again and again. The anchors
    // make it cover the whole caption, and a negative time such as "-5" does not match.
    static const QRegularExpression removal(QStringLiteral("^Сняли через \\d+ мc$"));
    const QString text = label.text();
    // Asks whether the label itself is hidden, regardless of whether its window is on the screen.
    if (label.isVisibleTo(label.parentWidget())) {
        // A visible label may be empty; a hidden one must be.
        if (!text.isEmpty() && text != u"рано" && !removal.match(text).hasMatch()) {
            problems.push_back("the result label reads \"" + text.toStdString() + "\"");
        }
    } else if (!text.isEmpty()) {
        problems.push_back("the hidden result label holds \"" + text.toStdString() + "\"");
    }
}

void CheckBar(const char* name, const trainer::CastBar& bar, std::vector<std::string>& problems) {
    // Both ends are allowed: on a bar from 0 to 100, 100 passes and 101 is reported.
    if (bar.Position() < bar.Min() || bar.Position() > bar.Max()) {
        problems.push_back(std::string(name) + " stands at " + std::to_string(bar.Position()) +
                           " of " + std::to_string(bar.Max()));
    }
}

} // namespace

void CheckShownInvariants(Program& program, const ProgramControls& controls,
                          std::vector<std::string>& problems) {
    const trainer::Settings& settings = program.Trainer().CurrentSettings();
    CheckSpinEdit("pauseEdit", controls.pauseEdit, settings.Pause, problems);
    CheckSpinEdit("mobCastTimeEdit", controls.mobCastTimeEdit, settings.MobCast, problems);
    CheckSpinEdit("charCastTimeEdit", controls.charCastTimeEdit, settings.CharCast, problems);
    CheckSpinEdit("reuseTimeEdit", controls.reuseTimeEdit, settings.Reuse, problems);
    CheckStatistics(controls.statisticsList, program.Trainer().StatisticsLines(), problems);
    CheckResultLabel(controls.resultLabel, problems);
    CheckBar("mobBar", program.MobBar().Bar(), problems);
    CheckBar("charBar", program.CharBar().Bar(), problems);

    if (controls.repeatBox.isChecked() != settings.Repeating) {
        problems.push_back("the repeat box and the trainer disagree");
    }
    // The two states must be opposite, so equality is the problem: reset is enabled exactly while
    // repeating is off.
    if (controls.resetButton.isEnabled() == controls.repeatBox.isChecked()) {
        problems.push_back("the reset button's state does not follow the repeat box");
    }
    // Opposite again: the cure button is disabled exactly while the reuse timer runs.
    if (controls.cureButton.isEnabled() == program.ReuseTimer().Enabled()) {
        problems.push_back("the cure button's state does not follow the lockout");
    }
    const std::pair<const char*, const QWidget*> all[] = {
        {"the main window", &program.Main()},
        {"the mob's bar window", &program.MobBar()},
        {"the character's bar window", &program.CharBar()},
        {"the cure button window", &program.CureButton()},
    };
    for (const auto& [name, window] : all) {
        // A minimized or covered window still counts as visible to Qt; a closed or hidden one does
        // not.
        if (!window->isVisible()) {
            problems.push_back(std::string(name) + " is no longer shown");
        }
    }
}
