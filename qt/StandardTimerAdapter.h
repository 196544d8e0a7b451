// SPDX-License-Identifier: MIT
#pragma once

#include "trainer/Timer.h"

class QTimer;

// Lets the trainer switch a QTimer under the trainer's timer rules, which QTimer alone
// does not keep: its start() restarts a running timer and its setInterval() restarts
// one even for the same value. Like the classic window timer, an interval of 0 never
// fires.
class StandardTimerAdapter final : public trainer::Timer {
public:
    explicit StandardTimerAdapter(QTimer& timer);

    bool Enabled() const override { return enabled_; }
    void SetEnabled(bool on) override;
    std::uint32_t Interval() const override;
    void SetInterval(std::uint32_t milliseconds) override;

private:
    QTimer& timer_;
    bool enabled_ = false;
};
