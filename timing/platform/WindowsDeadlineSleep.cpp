// SPDX-License-Identifier: MIT
#include "timing/platform/DeadlineSleep.h"

// <windows.h> first: the other Windows headers rely on its types.
// clang-format off
#include <windows.h>
#include <avrt.h>
#include <timeapi.h>
// clang-format on

#include <algorithm>
#include <mutex>

#ifndef CREATE_WAITABLE_TIMER_HIGH_RESOLUTION
#define CREATE_WAITABLE_TIMER_HIGH_RESOLUTION 0x00000002
#endif

namespace timing {
namespace {

// Windows 10 1803 and later wake a high-resolution waitable timer within about half a
// millisecond of its due time without touching the system's timer resolution. Older
// systems refuse the flag, and their plain timers fire only on the system timer's
// ticks (15.6 ms by default), so the timer raises that resolution to 1 ms while a
// period runs, and gives it back as soon as none does: a raised resolution costs the
// whole machine power.
HANDLE CreateDeadlineTimer(bool& highResolution) {
    HANDLE timer = CreateWaitableTimerExW(nullptr, nullptr, CREATE_WAITABLE_TIMER_HIGH_RESOLUTION,
                                          TIMER_ALL_ACCESS);
    highResolution = timer != nullptr;
    if (timer == nullptr) {
        timer = CreateWaitableTimerExW(nullptr, nullptr, 0, TIMER_ALL_ACCESS);
    }
    return timer;
}

// A waitable timer's relative due time: negative, in 100 ns units, at least one unit.
LARGE_INTEGER RelativeDueTime(TickClock::duration remaining) {
    const auto units =
        std::chrono::ceil<std::chrono::duration<LONGLONG, std::ratio<1, 10'000'000>>>(remaining);
    LARGE_INTEGER due;
    due.QuadPart = -std::max<LONGLONG>(1, units.count());
    return due;
}

int WindowsPriority(ThreadPriority priority) {
    switch (priority) {
    case ThreadPriority::Idle:
        return THREAD_PRIORITY_IDLE;
    case ThreadPriority::Lowest:
        return THREAD_PRIORITY_LOWEST;
    case ThreadPriority::Lower:
        return THREAD_PRIORITY_BELOW_NORMAL;
    case ThreadPriority::Higher:
        return THREAD_PRIORITY_ABOVE_NORMAL;
    case ThreadPriority::Highest:
        return THREAD_PRIORITY_HIGHEST;
    case ThreadPriority::TimeCritical:
        return THREAD_PRIORITY_TIME_CRITICAL;
    case ThreadPriority::Normal:
        break;
    }
    return THREAD_PRIORITY_NORMAL;
}

} // namespace

struct DeadlineSleep::Native {
    // Auto-reset: one Wake ends one sleep, or the next one.
    HANDLE wake = CreateEventW(nullptr, FALSE, FALSE, nullptr);
    bool highResolution = false;
    HANDLE timer = CreateDeadlineTimer(highResolution);
    bool resolutionRaised = false;
    bool inPeriod = false;
    HANDLE multimediaTask = nullptr;
};

DeadlineSleep::DeadlineSleep() : native_(std::make_unique<Native>()) {}

DeadlineSleep::~DeadlineSleep() {
    if (native_->timer != nullptr) {
        CloseHandle(native_->timer);
    }
    if (native_->wake != nullptr) {
        CloseHandle(native_->wake);
    }
}

void DeadlineSleep::SleepUntil(std::unique_lock<std::mutex>& lock, TickClock::time_point deadline) {
    // The deadline is absolute on the grid's clock (the performance counter); the timer
    // is armed with what remains of it just before the wait, so the sleep never drifts
    // from the grid, and a wake-up before the deadline just sleeps again.
    const TickClock::duration remaining = deadline - TickClock::now();
    if (remaining <= TickClock::duration::zero()) {
        return;
    }
    const LARGE_INTEGER due = RelativeDueTime(remaining);
    lock.unlock();
    if (native_->timer != nullptr &&
        SetWaitableTimer(native_->timer, &due, 0, nullptr, nullptr, FALSE)) {
        const HANDLE handles[] = {native_->wake, native_->timer};
        WaitForMultipleObjects(2, handles, FALSE, INFINITE);
    } else {
        const auto milliseconds = std::chrono::ceil<std::chrono::milliseconds>(remaining);
        WaitForSingleObject(native_->wake, static_cast<DWORD>(milliseconds.count()));
    }
    lock.lock();
}

void DeadlineSleep::SleepUntilWoken(std::unique_lock<std::mutex>& lock) {
    // The timer is left out: one still armed from a period that ended fires unheard.
    lock.unlock();
    WaitForSingleObject(native_->wake, INFINITE);
    lock.lock();
}

void DeadlineSleep::Wake() {
    SetEvent(native_->wake);
}

namespace {

// Windows 11 (and 10 since 1709 for the speed) throttles a process that is not in the
// foreground, which is how the trainer runs beside the game: it runs its threads on the
// slow cores and, on 11, lets its timer requests go coarse. The process asks to be left
// alone while any period runs, and gives that up when the last one ends. The function
// is looked up, not linked, so the program still starts where it is missing; a system
// that does not know the class refuses the call, which changes nothing.
class ThrottlingOptOut {
public:
    static void Enter() { Change(+1); }
    static void Leave() { Change(-1); }

private:
    // PROCESS_POWER_THROTTLING_STATE's members and flags, which older headers lack.
    struct ThrottlingState {
        ULONG Version;
        ULONG ControlMask;
        ULONG StateMask;
    };
    static constexpr ULONG kCurrentVersion = 1;
    static constexpr ULONG kExecutionSpeed = 0x1;
    static constexpr ULONG kIgnoreTimerResolution = 0x4;
    static constexpr int kProcessPowerThrottling = 4; // PROCESS_INFORMATION_CLASS

    static void Change(int delta) {
        static std::mutex mutex;
        static int periods = 0;
        const std::lock_guard lock(mutex);
        periods += delta;
        if ((delta > 0 && periods == 1) || (delta < 0 && periods == 0)) {
            Apply(periods > 0);
        }
    }

    static void Apply(bool optedOut) {
        using SetInformation = BOOL(WINAPI*)(HANDLE, int, LPVOID, DWORD);
        const HMODULE kernel = GetModuleHandleW(L"kernel32.dll");
        const FARPROC found =
            kernel != nullptr ? GetProcAddress(kernel, "SetProcessInformation") : nullptr;
        if (found == nullptr) {
            return;
        }
        const auto setInformation =
            reinterpret_cast<SetInformation>(reinterpret_cast<void (*)()>(found));
        // The flags in the control mask with none in the state mask: never throttled.
        // An empty control mask: the system's own choice again.
        ThrottlingState state{kCurrentVersion,
                              optedOut ? kExecutionSpeed | kIgnoreTimerResolution : 0, 0};
        setInformation(GetCurrentProcess(), kProcessPowerThrottling, &state, sizeof state);
    }
};

} // namespace

void DeadlineSleep::EnterPeriod() {
    if (!native_->inPeriod) {
        native_->inPeriod = true;
        ThrottlingOptOut::Enter();
    }
    if (!native_->highResolution && !native_->resolutionRaised) {
        native_->resolutionRaised = timeBeginPeriod(1) == TIMERR_NOERROR;
    }
    // The multimedia class scheduler runs the worker ahead of ordinary busy threads when
    // it wakes, for the short time it needs each tick; its share of the CPU stays what
    // it uses. Registered per period, so a stopped timer's thread is an ordinary one.
    if (native_->multimediaTask == nullptr) {
        DWORD taskIndex = 0;
        native_->multimediaTask = AvSetMmThreadCharacteristicsW(L"Games", &taskIndex);
    }
}

void DeadlineSleep::LeavePeriod() {
    if (native_->inPeriod) {
        native_->inPeriod = false;
        ThrottlingOptOut::Leave();
    }
    if (native_->multimediaTask != nullptr) {
        AvRevertMmThreadCharacteristics(native_->multimediaTask);
        native_->multimediaTask = nullptr;
    }
    if (native_->resolutionRaised) {
        timeEndPeriod(1);
        native_->resolutionRaised = false;
    }
}

namespace {

// The waitable timer the thread the ticks are handed to waits on, made with its first
// tick and closed when it ends.
class DueTimer {
public:
    DueTimer() {
        bool highResolution = false;
        timer_ = CreateDeadlineTimer(highResolution);
    }
    ~DueTimer() {
        if (timer_ != nullptr) {
            CloseHandle(timer_);
        }
    }
    DueTimer(const DueTimer&) = delete;
    DueTimer& operator=(const DueTimer&) = delete;

    // Waits about `remaining`; false if there is no timer to wait on.
    bool Wait(TickClock::duration remaining) const {
        const LARGE_INTEGER due = RelativeDueTime(remaining);
        if (timer_ == nullptr || !SetWaitableTimer(timer_, &due, 0, nullptr, nullptr, FALSE)) {
            return false;
        }
        WaitForSingleObject(timer_, INFINITE);
        return true;
    }

private:
    HANDLE timer_ = nullptr;
};

} // namespace

void SleepUntilDue(TickClock::time_point due) {
    // Not std::this_thread::sleep_until: the MinGW runtime's sleep counts whole
    // milliseconds, so it returns at once for the fraction of one a tick waits (the wait
    // would spin), and a longer one lasts until a tick of the system timer, 15.6 ms
    // apart by default. The timer wakes on another clock than the grid's, so a wait may
    // end a few microseconds early: the grid's clock has the last word.
    thread_local const DueTimer timer;
    for (TickClock::duration remaining = due - TickClock::now();
         remaining > TickClock::duration::zero(); remaining = due - TickClock::now()) {
        if (!timer.Wait(remaining)) {
            // No timer at all: hand the core to whoever is ready until the tick is due.
            SwitchToThread();
        }
    }
}

void NameWorkerThread(const char* name) {
    // SetThreadDescription came with Windows 10 1607: looked up, not linked, so the
    // program still starts on older systems.
    using SetDescription = HRESULT(WINAPI*)(HANDLE, PCWSTR);
    const HMODULE kernel = GetModuleHandleW(L"kernel32.dll");
    const FARPROC found =
        kernel != nullptr ? GetProcAddress(kernel, "SetThreadDescription") : nullptr;
    if (found == nullptr) {
        return;
    }
    const auto setDescription =
        reinterpret_cast<SetDescription>(reinterpret_cast<void (*)()>(found));
    wchar_t wide[64] = {};
    for (std::size_t i = 0; name[i] != '\0' && i + 1 < std::size(wide); ++i) {
        wide[i] = static_cast<wchar_t>(static_cast<unsigned char>(name[i]));
    }
    setDescription(GetCurrentThread(), wide);
}

void SetWorkerPriority(ThreadPriority priority) {
    SetThreadPriority(GetCurrentThread(), WindowsPriority(priority));
}

void RequestPromptWakeUps() {
    // Nothing to ask for on Windows: a thread woken by its message queue or an event
    // gets a priority boost for its next time slice, the foreground one more so.
}

} // namespace timing
