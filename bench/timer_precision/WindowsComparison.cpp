// SPDX-License-Identifier: MIT
// The precision timer beside a periodic waitable timer, the standard periodic wait a
// Windows program has, both served by one wait loop on the UI thread.
#include "BusyLoad.h"
#include "Comparison.h"
#include "ThreadCpuTime.h"
#include "TickProbe.h"
#include "timing/CallQueue.h"
#include "timing/OwnerThread.h"
#include "timing/PrecisionTimer.h"

#include <chrono>
#include <functional>
#include <optional>
#include <windows.h>

namespace {

// The UI thread's side of the precision timer: an event wakes the loop for the calls
// queued.
class EventOwnerThread final : public timing::OwnerThread {
public:
    EventOwnerThread() : posted_(CreateEventW(nullptr, FALSE, FALSE, nullptr)) {}
    ~EventOwnerThread() override {
        queue_.Close();
        CloseHandle(posted_);
    }

    EventOwnerThread(const EventOwnerThread&) = delete;
    EventOwnerThread& operator=(const EventOwnerThread&) = delete;

    bool Post(std::function<void()> call) override { return queue_.Post(std::move(call)); }

    // The timer asks for it only when it could not start its thread; here it runs the
    // call with the next posted one.
    void PostAfter(std::chrono::milliseconds, std::function<void()> call) override {
        Post(std::move(call));
    }

    HANDLE Event() const { return posted_; }
    void RunPosted() { queue_.RunPosted(); }

private:
    HANDLE posted_;
    timing::CallQueue queue_{[this] { return SetEvent(posted_) != FALSE; }};
};

} // namespace

Comparison RunComparison(int, char**, int periodMs, std::size_t ticks, bool load) {
    std::optional<BusyLoad> busy;
    if (load) {
        busy.emplace();
    }

    const std::chrono::milliseconds period(periodMs);
    TickProbe precisionProbe(period, ticks);
    TickProbe referenceProbe(period, ticks);

    EventOwnerThread owner;
    timing::PrecisionTimer precision(owner);
    precision.SetInterval(static_cast<std::uint32_t>(periodMs));
    precision.SetOnTick([&](timing::TickClock::time_point) {
        if (precisionProbe.Record()) {
            precision.SetEnabled(false);
        }
    });

    HANDLE reference = CreateWaitableTimerExW(nullptr, nullptr, 0, TIMER_ALL_ACCESS);
    LARGE_INTEGER firstDue;
    firstDue.QuadPart = -static_cast<LONGLONG>(periodMs) * 10'000;

    Comparison run;
    run.referenceName = "waitable timer (periodic)";
    const auto runStart = std::chrono::steady_clock::now();
    const std::chrono::nanoseconds uiCpuAtStart = ThreadCpuTime();
    precisionProbe.Start();
    precision.SetEnabled(true);
    referenceProbe.Start();
    SetWaitableTimer(reference, &firstDue, periodMs, nullptr, nullptr, FALSE);
    const HANDLE handles[] = {owner.Event(), reference};
    while (!precisionProbe.Done() || !referenceProbe.Done()) {
        const DWORD woken = WaitForMultipleObjects(2, handles, FALSE, INFINITE);
        if (woken == WAIT_OBJECT_0) {
            owner.RunPosted();
        } else if (woken == WAIT_OBJECT_0 + 1 && referenceProbe.Record()) {
            CancelWaitableTimer(reference);
        }
    }
    run.runSeconds =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - runStart).count();
    run.uiCpuShare =
        std::chrono::duration<double>(ThreadCpuTime() - uiCpuAtStart).count() / run.runSeconds;
    CloseHandle(reference);
    busy.reset();

    run.precisionLatenessMs = precisionProbe.LatenessMs();
    run.referenceLatenessMs = referenceProbe.LatenessMs();
    return run;
}
