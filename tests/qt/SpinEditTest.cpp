// SPDX-License-Identifier: MIT
#include "qt/SpinEdit.h"

#include "qt/SpinButton.h"

#include <QApplication>
#include <QClipboard>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QTest>
#include <QWheelEvent>
#include <functional>
#include <gtest/gtest.h>
#include <vector>

namespace {

// A spin edit that records every report with the value it found in place.
struct SpinEditProbe {
    // The connection is made once the edit is built, so reports holds only changes made after
    // construction, not the start value. The lambda keeps a pointer to this probe, so a probe must
    // stay where it was built and not be copied or moved.
    SpinEditProbe(trainer::SettingRule rule, double start)
        : edit(WithDefault(rule, start), true, nullptr) {
        edit.resize(105, SpinEdit::kHeight);
        QObject::connect(&edit, &SpinEdit::valueChanged,
                         [this] { reports.push_back(edit.Value()); });
    }

    // The start value goes in as the rule's default. The rule is taken by value, so the shared
    // rule constants stay unchanged, and the function is static because it runs in the initializer
    // list, before the edit exists.
    static trainer::SettingRule WithDefault(trainer::SettingRule rule, double start) {
        rule.Default = start;
        return rule;
    }

    SpinEdit edit;
    std::vector<double> reports;
};

// Qt gives the angle in eighths of a degree, 120 for a usual wheel notch; a positive angle turns
// up, a negative one down.
void Wheel(SpinEdit& edit, int angle) {
    QWheelEvent event(QPointF(5, 5), QPointF(5, 5), QPoint(), QPoint(0, angle), Qt::NoButton,
                      Qt::NoModifier, Qt::NoScrollPhase, false);
    // A real wheel event reaches the edit through its editor, which passes it on; a
    // synthetic one is not passed on, so it goes to the edit directly.
    QApplication::sendEvent(&edit, &event);
}

// Keys go to the inner editor, where a user's typing would land. The click is delivered before
// this returns, so a caller can read the reports straight away.
void Key(SpinEdit& edit, Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    QTest::keyClick(edit.Editor(), key, modifiers);
}

void Click(QAbstractButton* button) {
    QTest::mouseClick(button, Qt::LeftButton);
}

// One row of the table: input acts on a fresh edit that starts at start under rule. An empty
// reports list means that the input must leave both the value and the shown text alone.
struct StepCase {
    const char* name;
    trainer::SettingRule rule;
    double start;
    std::function<void(SpinEdit&)> input;
    std::vector<double> reports; // one per step, each with the value then in place
};

const StepCase kStepCases[] = {
    {"Up key steps the pause by 1",
     trainer::kPauseRule,
     3,
     [](SpinEdit& e) { Key(e, Qt::Key_Up); },
     {4}},
    {"Down key steps the mob cast by 0.1",
     trainer::kMobCastRule,
     6,
     [](SpinEdit& e) { Key(e, Qt::Key_Down); },
     {5.9}},
    {"Page Up steps the pause by its large step 2",
     trainer::kPauseRule,
     3,
     [](SpinEdit& e) { Key(e, Qt::Key_PageUp); },
     {5}},
    {"Page Down steps the reuse time by 1",
     trainer::kReuseRule,
     2.5,
     [](SpinEdit& e) { Key(e, Qt::Key_PageDown); },
     {1.5}},
    {"wheel notch up steps by the step",
     trainer::kCharCastRule,
     0.5,
     [](SpinEdit& e) { Wheel(e, 120); },
     {0.6}},
    {"two half notches make one step",
     trainer::kCharCastRule,
     0.5,
     [](SpinEdit& e) {
         // The angles add up to -120, one notch down: the first half reports nothing and the
         // second takes 0.5 to 0.4.
         Wheel(e, -60);
         Wheel(e, -60);
     },
     {0.4}},
    {"small spin buttons step by the step",
     trainer::kReuseRule,
     2.5,
     [](SpinEdit& e) {
         Click(e.UpButton());
         Click(e.UpButton());
         Click(e.DownButton());
     },
     {2.6, 2.7, 2.6}},
    {"fast buttons step by the large step",
     trainer::kMobCastRule,
     6,
     [](SpinEdit& e) {
         // The large step is 1 here, so the value goes 6, 7, 6, 5.
         Click(e.FastUpButton());
         Click(e.FastDownButton());
         Click(e.FastDownButton());
     },
     {7, 6, 5}},
    {"a step past the upper bound stops on it",
     trainer::kPauseRule,
     119,
     [](SpinEdit& e) { Key(e, Qt::Key_PageUp); },
     {120}},
    {"a step past the lower bound stops on it",
     trainer::kCharCastRule,
     0.5,
     [](SpinEdit& e) { Click(e.FastDownButton()); },
     {0.1}},
    {"a step at the bound is not reported",
     trainer::kMobCastRule,
     20,
     [](SpinEdit& e) {
         // Key, button and wheel each try to pass 20; the value can't change, so none of them may
         // report.
         Key(e, Qt::Key_Up);
         Click(e.FastUpButton());
         Wheel(e, 120);
     },
     {}},
    {"tenths add up without drift",
     trainer::kCharCastRule,
     0.1,
     [](SpinEdit& e) {
         // 29 steps of 0.1 lead from 0.1 to 3.0. The values are compared exactly, so an edit that
         // simply kept adding 0.1 in binary would fail: 0.1 + 0.2 is not the double 0.3.
         for (int i = 0; i < 29; ++i) {
             Key(e, Qt::Key_Up);
         }
     },
     {0.2, 0.3, 0.4, 0.5, 0.6, 0.7, 0.8, 0.9, 1.0, 1.1, 1.2, 1.3, 1.4, 1.5, 1.6,
      1.7, 1.8, 1.9, 2.0, 2.1, 2.2, 2.3, 2.4, 2.5, 2.6, 2.7, 2.8, 2.9, 3.0}},
    {"typed characters change nothing",
     trainer::kPauseRule,
     3,
     [](SpinEdit& e) { QTest::keyClicks(e.Editor(), QStringLiteral("7a.")); },
     {}},
    {"delete, backspace, cut and paste change nothing",
     trainer::kPauseRule,
     3,
     [](SpinEdit& e) {
         // The clipboard gets a number below the upper bound of 120, so a paste that worked would
         // not be hidden by the limit. Selecting everything gives delete and cut something to
         // remove.
         QGuiApplication::clipboard()->setText(QStringLiteral("99"));
         e.Editor()->selectAll();
         Key(e, Qt::Key_Delete);
         Key(e, Qt::Key_Backspace);
         Key(e, Qt::Key_X, Qt::ControlModifier);
         Key(e, Qt::Key_V, Qt::ControlModifier);
         // Shift+Insert is the second common paste shortcut, besides Ctrl+V.
         Key(e, Qt::Key_Insert, Qt::ShiftModifier);
     },
     {}},
};

} // namespace

TEST(SpinEdit, StepsByItsRules) {
    for (const StepCase& step : kStepCases) {
        SCOPED_TRACE(step.name);
        SpinEditProbe probe(step.rule, step.start);
        const QString shownBefore = probe.edit.Editor()->text();
        step.input(probe.edit);
        EXPECT_EQ(probe.reports, step.reports);
        // The edit must end on the last value it reported, or on its start when it reported none.
        const double expected = step.reports.empty() ? step.start : step.reports.back();
        EXPECT_EQ(probe.edit.Value(), expected);
        // The value alone would not show that the editor's text had been altered, so the text is
        // compared as well.
        if (step.reports.empty()) {
            EXPECT_EQ(probe.edit.Editor()->text(), shownBefore);
        }
    }
}

TEST(SpinEdit, ShowsTheValueWithAtMostOneDecimal) {
    const struct {
        trainer::SettingRule rule;
        double value;
        const char* shown;
    } cases[] = {
        {trainer::kMobCastRule, 6, "6"},
        {trainer::kCharCastRule, 0.5, "0.5"},
        {trainer::kReuseRule, 2.5, "2.5"},
        {trainer::kPauseRule, 120, "120"},
    };
    // The expected texts have a decimal point, so the default locale is set before any edit is
    // built. It stays set for later tests in the same process.
    QLocale::setDefault(QLocale::c());
    for (const auto& shown : cases) {
        SpinEditProbe probe(shown.rule, shown.value);
        EXPECT_EQ(probe.edit.Editor()->text(), QString::fromUtf8(shown.shown));
    }
}

TEST(SpinEdit, AHeldButtonStepsAtOnceThenAfter400MsThenEvery100Ms) {
    // Starting at 1 leaves the pause far from its bound of 120, so no repeat is swallowed by the
    // limit.
    SpinEditProbe probe(trainer::kPauseRule, 1);
    QTest::mousePress(probe.edit.UpButton(), Qt::LeftButton);
    EXPECT_EQ(probe.reports.size(), 1U) << "the press steps at once";
    // qWait() keeps the event loop running, so a repeat that came too early would be delivered and
    // counted.
    QTest::qWait(250);
    EXPECT_EQ(probe.reports.size(), 1U) << "no repeat before 400 ms";
    QTest::qWait(750);
    QTest::mouseRelease(probe.edit.UpButton(), Qt::LeftButton);
    // At 1 s: the press, the repeat at 400 ms and six more every 100 ms, 8 in all; a
    // busy machine may deliver fewer, never more.
    EXPECT_GE(probe.reports.size(), 3U);
    EXPECT_LE(probe.reports.size(), 8U);
    const std::size_t afterRelease = probe.reports.size();
    // Three repeat intervals long, enough for a timer left running to show itself.
    QTest::qWait(300);
    EXPECT_EQ(probe.reports.size(), afterRelease) << "the release stops the stepping";
}

TEST(SpinEdit, APressOnItsButtonsFocusesTheEdit) {
    // The window is declared first so that it is destroyed last: its children on the stack are
    // gone before it could try to delete them.
    QWidget window;
    QLineEdit elsewhere(&window);
    SpinEdit edit(trainer::kReuseRule, true, &window);
    edit.setGeometry(0, 30, 105, SpinEdit::kHeight);
    window.show();
    // A widget has keyboard focus only in the active window.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    elsewhere.setFocus();
    QTest::mouseClick(edit.FastUpButton(), Qt::LeftButton);
    EXPECT_TRUE(edit.hasFocus());
    // The key goes to whichever widget really holds the focus, not to a chosen one. The expected
    // 3.6 is 2.5 plus a large step of 1 and a small one of 0.1.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Up);
    EXPECT_EQ(edit.Value(), 3.6) << "the keys step the edit the mouse stepped";
}
