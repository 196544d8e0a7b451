// SPDX-License-Identifier: MIT
#include "support/ProgramControls.h"

#include "qt/BitmapButton.h"
#include "qt/CastBarWidget.h"
#include "qt/Program.h"
#include "qt/SpinEdit.h"
#include "qt/ValueList.h"

#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <stdexcept>
#include <string>

namespace {

// Looks up the program's widgets by object name and turns the statistics table back into text, so
// a test can drive the windows and compare what they show. The ProgramControls constructor binds
// its references through Find, which searches one window and throws when no widget below it has
// both the type and the name. The references point at widgets the windows own, so they must not be
// used after those are destroyed.
template <typename Control> Control& Find(const QWidget& window, const char* name) {
    auto* control = window.findChild<Control*>(QLatin1String(name));
    if (control == nullptr) {
        throw std::logic_error(std::string("no control named ") + name);
    }
    return *control;
}

} // namespace

// Lookups run in the order the header declares the members, so the exception names the first
// missing control in that order.
ProgramControls::ProgramControls(Program& program)
    : mobLabel(Find<QLabel>(program.Main(), "mobLabel")),
      repeatBox(Find<QCheckBox>(program.Main(), "repeatBox")),
      pauseEdit(Find<SpinEdit>(program.Main(), "pauseEdit")),
      mobCastTimeLabel(Find<QLabel>(program.Main(), "mobCastTimeLabel")),
      mobCastTimeEdit(Find<SpinEdit>(program.Main(), "mobCastTimeEdit")),
      charLabel(Find<QLabel>(program.Main(), "charLabel")),
      charCastTimeLabel(Find<QLabel>(program.Main(), "charCastTimeLabel")),
      charCastTimeEdit(Find<SpinEdit>(program.Main(), "charCastTimeEdit")),
      reuseTimeLabel(Find<QLabel>(program.Main(), "reuseTimeLabel")),
      reuseTimeEdit(Find<SpinEdit>(program.Main(), "reuseTimeEdit")),
      resultLabel(Find<QLabel>(program.Main(), "resultLabel")),
      statisticsLabel(Find<QLabel>(program.Main(), "statisticsLabel")),
      statisticsList(Find<ValueList>(program.Main(), "statisticsList")),
      resetButton(Find<QPushButton>(program.Main(), "resetButton")),
      copyButton(Find<QPushButton>(program.Main(), "copyButton")),
      creditLabel(Find<QLabel>(program.Main(), "creditLabel")),
      mobBar(Find<CastBarWidget>(program.MobBar(), "mobBar")),
      charBar(Find<CastBarWidget>(program.CharBar(), "charBar")),
      cureButton(Find<BitmapButton>(program.CureButton(), "cureButton")) {}

std::vector<std::string> ShownLines(const ValueList& list) {
    std::vector<std::string> lines;
    for (int row = 0; row < list.rowCount(); ++row) {
        const QTableWidgetItem* name = list.item(row, ValueList::kNameColumn);
        const QTableWidgetItem* value = list.item(row, ValueList::kValueColumn);
        // item() gives null for a cell that was never filled; such a cell counts as empty text.
        const QString line = (name != nullptr ? name->text() : QString()) + u'=' +
                             (value != nullptr ? value->text() : QString());
        // Only a row with both cells empty is dropped; a name without a value still comes out as
        // "name=".
        if (line != u"=") {
            lines.push_back(line.toStdString());
        }
    }
    return lines;
}
