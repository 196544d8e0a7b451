// SPDX-License-Identifier: MIT
#pragma once

#include "qt/ProgramWindows.h"
#include "qt/SpinEdit.h"
#include "qt/ValueList.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>
#include <string>
#include <vector>

// The whole program's windows, with the main window shown: the state the user meets.
class ProgramFixture : public ::testing::Test {
protected:
    void SetUp() override {
        windows.fMain.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&windows.fMain));
    }

    const std::vector<std::string>& Lines() const { return windows.fMain.veStat->Lines(); }

    ProgramWindows windows;
};

// Presses a key on a spin edit `count` times.
inline void PressKey(SpinEdit& edit, Qt::Key key, int count = 1) {
    for (int i = 0; i < count; ++i) {
        QTest::keyClick(edit.Editor(), key);
    }
}

// Runs the mob's cast to its landing with ticks of its own timer's handler.
inline void CompleteMobCast(ProgramWindows& windows) {
    const trainer::CastBar& bar = windows.fMobProgressBar.pbMobCast->Model();
    while (!bar.Text().empty()) {
        windows.fMobProgressBar.tMob->OnTimer()(*windows.fMobProgressBar.tMob);
    }
}
