// SPDX-License-Identifier: MIT
#include "qt/ProgramTimers.h"

#include "qt/StandardTimerAdapter.h"
#include "trainer/TimerAdapter.h"

namespace {

// A QTimer with the adapter that keeps the trainer's timer rules on it.
class StandardTimer final : public trainer::Timer {
public:
    QTimer& Inner() { return timer_; }

    bool Enabled() const override { return switch_.Enabled(); }
    void SetEnabled(bool on) override { switch_.SetEnabled(on); }
    std::uint32_t Interval() const override { return switch_.Interval(); }
    void SetInterval(std::uint32_t milliseconds) override { switch_.SetInterval(milliseconds); }

private:
    QTimer timer_;
    // Bound to timer_, which must stay declared above it so that it is built first and destroyed
    // last.
    StandardTimerAdapter switch_{timer_};
};

} // namespace

std::unique_ptr<trainer::Timer>
ProgramTimers::MakePrecisionTimer(trainer::TimerRole role, std::function<void(TickDue)> onTick) {
    auto timer = std::make_unique<trainer::TimerAdapter<PrecisionTimer>>();
    timer->Inner().SetOnTick(std::move(onTick));
    // The map only borrows this pointer: it is valid while the caller keeps the returned timer. A
    // second timer for the same role replaces the entry.
    precision_[role] = &timer->Inner();
    return timer;
}

std::unique_ptr<trainer::Timer> ProgramTimers::MakeStandardTimer(trainer::TimerRole role,
                                                                 std::function<void()> onTick) {
    auto timer = std::make_unique<StandardTimer>();
    // The timer is its own context object, so the connection ends with it and onTick runs on the
    // timer's thread.
    QObject::connect(&timer->Inner(), &QTimer::timeout, &timer->Inner(), std::move(onTick));
    standard_[role] = &timer->Inner();
    return timer;
}
