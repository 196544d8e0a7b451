// SPDX-License-Identifier: MIT
#pragma once

#include "trainer/Timer.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

namespace trainer::sim {

class Scheduler;

// A periodic timer on simulated time, keeping every rule of trainer::Timer. Its ticks
// come from the scheduler it is registered with, at exact multiples of its interval from
// the start of the current period. A zero interval never ticks.
class FakeTimer final : public Timer {
public:
    FakeTimer(Scheduler& scheduler, std::string name);
    ~FakeTimer() override;
    FakeTimer(const FakeTimer&) = delete;
    FakeTimer& operator=(const FakeTimer&) = delete;

    bool Enabled() const override { return enabled_; }
    void SetEnabled(bool on) override;
    std::uint32_t Interval() const override { return interval_; }
    void SetInterval(std::uint32_t milliseconds) override;

    void SetOnTick(std::function<void()> onTick) { onTick_ = std::move(onTick); }
    const std::string& Name() const { return name_; }
    // Ticks delivered since the timer was made.
    std::uint64_t Ticks() const { return ticks_; }
    // When the next tick is due; none while off or with a zero interval.
    std::optional<std::uint64_t> NextTick() const;

private:
    friend class Scheduler;
    void StartPeriod();
    void Fire();

    Scheduler& scheduler_;
    std::string name_;
    bool enabled_ = false;
    std::uint32_t interval_ = 0;
    std::uint64_t due_ = 0;
    std::uint64_t ticks_ = 0;
    std::function<void()> onTick_;
};

} // namespace trainer::sim
