// SPDX-License-Identifier: MIT
#include "ShownInvariants.h"

#include "TrainerInvariants.h"
#include "qt/SpinEdit.h"
#include "qt/ValueList.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>
#include <QRegularExpression>
#include <utility>

namespace {

void CheckSpinEdit(const char* name, const SpinEdit& edit, double trainerValue,
                   std::vector<std::string>& problems) {
    stress::CheckSetting(name, edit.Rule(), edit.Value(), problems);
    bool read = false;
    const double shown = QLocale().toDouble(edit.Editor()->text(), &read);
    if (!read || shown != edit.Value()) {
        problems.push_back(std::string(name) + " shows \"" + edit.Editor()->text().toStdString() +
                           "\" for " + std::to_string(edit.Value()));
    }
    if (trainerValue != edit.Value()) {
        problems.push_back(std::string(name) + " is " + std::to_string(edit.Value()) +
                           " but the trainer has " + std::to_string(trainerValue));
    }
}

// The list's lines as its cells show them; one empty row means no lines.
std::vector<std::string> ShownLines(const ValueList& list) {
    std::vector<std::string> lines;
    for (int row = 0; row < list.rowCount(); ++row) {
        const QTableWidgetItem* name = list.item(row, ValueList::kNameColumn);
        const QTableWidgetItem* value = list.item(row, ValueList::kValueColumn);
        const QString line = (name != nullptr ? name->text() : QString()) + u'=' +
                             (value != nullptr ? value->text() : QString());
        if (line != u"=") {
            lines.push_back(line.toStdString());
        }
    }
    return lines;
}

void CheckStatistics(const ValueList& list, std::vector<std::string>& problems) {
    const std::vector<std::string> lines = ShownLines(list);
    if (lines != list.Lines()) {
        problems.push_back("the list's cells do not show its lines");
    }
    if (lines.empty()) {
        return;
    }
    if (const auto shown = stress::ReadStatistics(lines, problems)) {
        stress::CheckStatistics(*shown, problems);
    }
}

void CheckResultLabel(const QLabel& label, std::vector<std::string>& problems) {
    static const QRegularExpression removal(QStringLiteral("^Сняли через \\d+ мc$"));
    const QString text = label.text();
    if (label.isVisibleTo(label.parentWidget())) {
        if (!text.isEmpty() && text != u"рано" && !removal.match(text).hasMatch()) {
            problems.push_back("the result label reads \"" + text.toStdString() + "\"");
        }
    } else if (!text.isEmpty()) {
        problems.push_back("the hidden result label holds \"" + text.toStdString() + "\"");
    }
}

void CheckBar(const char* name, const trainer::CastBar& bar, std::vector<std::string>& problems) {
    if (bar.Position() < bar.Min() || bar.Position() > bar.Max()) {
        problems.push_back(std::string(name) + " stands at " + std::to_string(bar.Position()) +
                           " of " + std::to_string(bar.Max()));
    }
}

} // namespace

void CheckShownInvariants(ProgramWindows& windows, std::vector<std::string>& problems) {
    TfMain& fMain = windows.fMain;
    const trainer::Settings& settings = fMain.Trainer().CurrentSettings();
    CheckSpinEdit("sePause", *fMain.sePause, settings.Pause, problems);
    CheckSpinEdit("seMobCast", *fMain.seMobCast, settings.MobCast, problems);
    CheckSpinEdit("seCharCast", *fMain.seCharCast, settings.CharCast, problems);
    CheckSpinEdit("seReuse", *fMain.seReuse, settings.Reuse, problems);
    CheckStatistics(*fMain.veStat, problems);
    CheckResultLabel(*fMain.Label10, problems);
    CheckBar("pbMobCast", windows.fMobProgressBar.pbMobCast->Model(), problems);
    CheckBar("pbCharCast", windows.fCharProgressBar.pbCharCast->Model(), problems);

    if (fMain.cbDoCast->isChecked() != settings.Repeating) {
        problems.push_back("the repeat box and the trainer disagree");
    }
    if (fMain.bbClearStat->isEnabled() == fMain.cbDoCast->isChecked()) {
        problems.push_back("the reset button's state does not follow the repeat box");
    }
    if (windows.fButton.sbCure->isEnabled() == fMain.tReuse->Enabled()) {
        problems.push_back("the cure button's state does not follow the lockout");
    }
    const std::pair<const char*, const QWidget*> all[] = {
        {"fMain", &fMain},
        {"fMobProgressBar", &windows.fMobProgressBar},
        {"fCharProgressBar", &windows.fCharProgressBar},
        {"fButton", &windows.fButton},
    };
    for (const auto& [name, window] : all) {
        if (!window->isVisible()) {
            problems.push_back(std::string(name) + " is no longer shown");
        }
    }
}
