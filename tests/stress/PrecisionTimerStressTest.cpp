// SPDX-License-Identifier: MIT
// Thousands of creations, switches, interval changes and destructions of precision
// timers in random order on the UI thread, some of them from inside a tick and some
// while ticks wait for a busy UI thread: nothing may hang, no tick may come to a timer
// that is off or gone, and no timer may leave a thread or a descriptor behind.
#include "qt/PrecisionTimer.h"
#include "support/RunSeed.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QEventLoop>
#include <QThread>
#include <QTimer>
#include <array>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <iterator>
#include <memory>
#include <random>
#include <set>
#include <string>
#include <thread>

namespace {

using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;

constexpr int kOperations = 2500;
constexpr std::size_t kSlots = 6;
// Far beyond a healthy destruction (microseconds), far below a hang.
constexpr auto kPromptDestruction = 2s;

int ThreadsOfThisProcess() {
    std::ifstream status("/proc/self/status");
    std::string field;
    while (status >> field) {
        if (field == "Threads:") {
            int threads = 0;
            status >> threads;
            return threads;
        }
    }
    return -1;
}

int DescriptorsOfThisProcess() {
    std::error_code error;
    const auto entries = std::filesystem::directory_iterator("/proc/self/fd", error);
    return static_cast<int>(std::distance(begin(entries), end(entries)));
}

void ServeEventsFor(std::chrono::milliseconds duration) {
    QEventLoop loop;
    QTimer::singleShot(duration, Qt::PreciseTimer, &loop, &QEventLoop::quit);
    loop.exec();
}

// Keeps the UI thread from its event loop, so ticks queue up and their workers wait.
void KeepBusyFor(std::chrono::milliseconds duration) {
    const auto until = Clock::now() + duration;
    while (Clock::now() < until) {
    }
}

class TimerStress {
public:
    explicit TimerStress(unsigned seed) : random_(seed) {}

    ~TimerStress() {
        for (Slot& slot : slots_) {
            slot.Timer.reset();
        }
    }

    void Run() {
        for (int operation = 0; operation < kOperations && problems_.empty(); ++operation) {
            RandomOperation();
        }
        for (std::size_t i = 0; i < kSlots; ++i) {
            Destroy(i);
        }
        // Anything still queued must find nobody to tick.
        ServeEventsFor(20ms);
    }

    const std::vector<std::string>& Problems() const { return problems_; }
    std::uint64_t Ticks() const { return ticks_; }

private:
    struct Slot {
        std::unique_ptr<PrecisionTimer> Timer;
        bool On = false; // as the test last switched it
    };

    int Pick(int from, int to) { return std::uniform_int_distribution(from, to)(random_); }

    std::uint32_t RandomInterval(std::uint32_t current) {
        const int kind = Pick(0, 9);
        if (kind == 0) {
            return 0;
        }
        if (kind == 1) {
            return current; // the same value changes nothing
        }
        return static_cast<std::uint32_t>(Pick(1, 30));
    }

    void Tick(PrecisionTimer& sender) {
        ++ticks_;
        if (QThread::currentThread() != QCoreApplication::instance()->thread()) {
            problems_.push_back("a tick ran off the UI thread");
        }
        if (!live_.contains(&sender)) {
            problems_.push_back("a tick came to a destroyed timer");
            return;
        }
        for (const Slot& slot : slots_) {
            if (slot.Timer.get() == &sender && !slot.On) {
                problems_.push_back("a tick came to a timer that is switched off");
            }
        }
        // Mid-delivery: `sender` is inside this very tick.
        if (Pick(0, 9) == 0) {
            RandomChange();
        }
    }

    void Create(std::size_t i) {
        auto timer = std::make_unique<PrecisionTimer>();
        live_.insert(timer.get());
        timer->SetOnTick(
            [this, sender = timer.get()](timing::TickClock::time_point) { Tick(*sender); });
        timer->SetInterval(static_cast<std::uint32_t>(Pick(1, 30)));
        slots_[i] = {std::move(timer), false};
    }

    void Destroy(std::size_t i) {
        if (!slots_[i].Timer) {
            return;
        }
        live_.erase(slots_[i].Timer.get());
        const auto before = Clock::now();
        slots_[i].Timer.reset();
        const auto took = Clock::now() - before;
        if (took > kPromptDestruction) {
            problems_.push_back(
                "destroying a timer took " +
                std::to_string(
                    std::chrono::duration_cast<std::chrono::milliseconds>(took).count()) +
                " ms");
        }
        slots_[i].On = false;
    }

    // One change to one timer, as the trainer's handlers make them, also from a tick.
    void RandomChange() {
        const auto i = static_cast<std::size_t>(Pick(0, kSlots - 1));
        Slot& slot = slots_[i];
        if (!slot.Timer) {
            Create(i);
            return;
        }
        switch (Pick(0, 4)) {
        case 0:
            Destroy(i);
            break;
        case 1:
        case 2:
            slot.On = true;
            slot.Timer->SetEnabled(true);
            break;
        case 3:
            slot.On = false;
            slot.Timer->SetEnabled(false);
            break;
        default:
            slot.Timer->SetInterval(RandomInterval(slot.Timer->Interval()));
            break;
        }
    }

    void RandomOperation() {
        const int roll = Pick(0, 99);
        if (roll < 60) {
            RandomChange();
        } else if (roll < 95) {
            ServeEventsFor(std::chrono::milliseconds(Pick(0, 4)));
        } else {
            KeepBusyFor(std::chrono::milliseconds(Pick(1, 30)));
        }
    }

    std::mt19937 random_;
    std::array<Slot, kSlots> slots_;
    std::set<const PrecisionTimer*> live_;
    std::vector<std::string> problems_;
    std::uint64_t ticks_ = 0;
};

TEST(PrecisionTimerStress, RandomLifecyclesNeverHangTickWhenOffOrGoneOrLeaveAThread) {
    const unsigned seed = SeedOfThisRun("CURE_TRAINER_STRESS_SEED");
    RecordProperty("seed", std::to_string(seed));
    {
        // A first timer brings the runtime's and the event loop's own helpers (a
        // sanitizer's threads, the loop's wake-up descriptor) into being; they stay, and
        // must not count as leftovers.
        PrecisionTimer warmUp;
        warmUp.SetInterval(1);
        warmUp.SetEnabled(true);
        ServeEventsFor(10ms);
    }
    std::this_thread::sleep_for(50ms);
    const int threadsBefore = ThreadsOfThisProcess();
    const int descriptorsBefore = DescriptorsOfThisProcess();

    std::uint64_t ticks = 0;
    {
        TimerStress stress(seed);
        stress.Run();
        ticks = stress.Ticks();
        for (const std::string& problem : stress.Problems()) {
            ADD_FAILURE() << problem << " (CURE_TRAINER_STRESS_SEED=" << seed << ")";
        }
    }
    EXPECT_GT(ticks, 100u) << "the run hardly ticked, so it proved little (seed " << seed << ")";

    // A worker's thread may take a moment to leave the process after its timer is gone.
    const QDeadlineTimer deadline(5s);
    while (ThreadsOfThisProcess() > threadsBefore && !deadline.hasExpired()) {
        std::this_thread::sleep_for(10ms);
    }
    EXPECT_EQ(ThreadsOfThisProcess(), threadsBefore)
        << "a thread outlived its timer (seed " << seed << ")";
    EXPECT_EQ(DescriptorsOfThisProcess(), descriptorsBefore)
        << "a timer's descriptor outlived it (seed " << seed << ")";
}

} // namespace
