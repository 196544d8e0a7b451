// SPDX-License-Identifier: MIT
#pragma once

#include "qt/BitmapButton.h"
#include "qt/CastBarWidget.h"
#include "qt/Program.h"
#include "qt/SpinEdit.h"
#include "qt/ValueList.h"
#include "support/ProgramControls.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>
#include <string>
#include <vector>

// The whole program, with the main window shown: the state the user meets.
class ProgramFixture : public ::testing::Test {
protected:
    void SetUp() override {
        program.Show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&program.Main()));
    }

    // The statistics lines as last listed.
    const std::vector<std::string>& Lines() { return program.Trainer().StatisticsLines(); }

    Program program;
    ProgramControls controls{program};
};

// Presses a key on a spin edit `count` times.
inline void PressKey(SpinEdit& edit, Qt::Key key, int count = 1) {
    for (int i = 0; i < count; ++i) {
        QTest::keyClick(edit.Editor(), key);
    }
}

// Runs the mob's cast to its landing with ticks of its own timer's handler.
inline void CompleteMobCast(Program& program) {
    const trainer::CastBar& bar = program.MobBar().Bar();
    const PrecisionTimer& timer = program.MobTimer();
    while (!bar.Text().empty()) {
        timer.OnTick()(timing::TickClock::now());
    }
}
