// SPDX-License-Identifier: MIT
// Seeded random sequences of every user action and every timer tick, on simulated time,
// with the trainer's invariants checked after each of them.
#include "support/SimulatedTrainer.h"
#include "support/TrainerInvariants.h"
#include "trainer/Conversions.h"

#include <deque>
#include <gtest/gtest.h>
#include <random>
#include <sstream>

namespace {

using trainer::sim::SimulatedTrainer;

constexpr int kSeeds = 500;
constexpr int kActionsPerSeed = 600;
constexpr std::size_t kActionsKept = 25; // shown with a failure

// What a seed's run knows independently of the trainer: the landings it saw, whether
// the last one was already removed, and the removal delays it saw counted.
struct Model {
    bool Repeating = false;
    bool MobCasting = false;
    std::int64_t Landings = 0; // since the last reset
    bool LandingSettled = true;
    std::int32_t Removed = 0;
    std::int32_t Early = 0;
    std::uint32_t Total = 0;
};

class RandomSession {
public:
    RandomSession(unsigned seed, std::uint64_t startMs) : random_(seed), sim_(startMs) {}

    // Runs the sequence; returns the first problem found, with the actions before it.
    std::string Run() {
        for (int step = 0; step < kActionsPerSeed && problems_.empty(); ++step) {
            DoRandomAction();
            Check();
        }
        if (problems_.empty()) {
            return {};
        }
        std::ostringstream report;
        for (const auto& problem : problems_) {
            report << "  " << problem << "\n";
        }
        report << "after these actions (oldest first):\n";
        for (const auto& action : actions_) {
            report << "  " << action << "\n";
        }
        return report.str();
    }

private:
    void Log(std::string action) {
        actions_.push_back("t=" + std::to_string(sim_.Now()) + " " + std::move(action));
        if (actions_.size() > kActionsKept) {
            actions_.pop_front();
        }
    }

    int Pick(int from, int to) { return std::uniform_int_distribution(from, to)(random_); }

    void DoRandomAction() {
        const int roll = Pick(0, 99);
        if (roll < 40) {
            Wait();
        } else if (roll < 60) {
            PressCure();
        } else if (roll < 70) {
            ToggleRepeating();
        } else if (roll < 75) {
            ResetStatistics();
        } else {
            StepASetting();
        }
    }

    void Wait() {
        const int kind = Pick(0, 9);
        const int ms = kind < 6 ? Pick(0, 60) : kind < 9 ? Pick(60, 1500) : Pick(1500, 30000);
        Log("wait " + std::to_string(ms) + " ms");
        // Every tick is a step of its own: the invariants are checked before each one.
        sim_.AdvanceUntil(
            [this] {
                Check();
                return !problems_.empty();
            },
            static_cast<std::uint64_t>(ms));
    }

    // The button is disabled while locked, so only an enabled one can be pressed.
    void PressCure() {
        if (!sim_.view.CureEnabled) {
            return;
        }
        Log("press the cure button");
        sim_.session.StartCure();
    }

    void ToggleRepeating() {
        model_.Repeating = !model_.Repeating;
        Log(model_.Repeating ? "turn repeating on" : "turn repeating off");
        sim_.session.SetRepeating(model_.Repeating);
    }

    void ResetStatistics() {
        if (!sim_.view.ResetEnabled) {
            return;
        }
        Log("reset the statistics");
        sim_.session.ClearStatistics();
        // The landing before the reset is no longer among the DoTs not removed.
        model_.Landings = 0;
        model_.LandingSettled = true;
        model_.Removed = 0;
        model_.Early = 0;
        model_.Total = 0;
    }

    void StepASetting() {
        const trainer::Settings& settings = sim_.session.Training().CurrentSettings();
        const int which = Pick(0, 3);
        const trainer::SettingRule& rule = which == 0   ? trainer::kPauseRule
                                           : which == 1 ? trainer::kMobCastRule
                                           : which == 2 ? trainer::kCharCastRule
                                                        : trainer::kReuseRule;
        const double value = which == 0   ? settings.Pause
                             : which == 1 ? settings.MobCast
                             : which == 2 ? settings.CharCast
                                          : settings.Reuse;
        const double size = Pick(0, 1) == 0 ? rule.Step : rule.LargeStep;
        const double delta = Pick(0, 1) == 0 ? size : -size;
        // The spin edit reports a step only when it changes the value.
        const auto stepped = trainer::StepSetting(rule, value, delta);
        if (!stepped) {
            return;
        }
        const char* names[] = {"pause", "mob cast", "cure cast", "reuse"};
        Log("step the " + std::string(names[which]) + " to " + std::to_string(*stepped));
        switch (which) {
        case 0:
            sim_.session.SetPause(static_cast<int>(*stepped));
            break;
        case 1:
            sim_.session.SetMobCastTime(*stepped);
            break;
        case 2:
            sim_.session.SetCharCastTime(*stepped);
            break;
        default:
            sim_.session.SetReuseTime(*stepped);
            break;
        }
    }

    void Fail(const std::string& problem) { problems_.push_back(problem); }

    // Follows the trainer from the last check to now: a landing ends a mob cast, and a
    // removal must belong to a landing not yet removed.
    void FollowEvents() {
        const trainer::TrainerState& state = sim_.State();
        if (model_.MobCasting && !state.MobCasting) {
            ++model_.Landings;
            model_.LandingSettled = false;
        }
        model_.MobCasting = state.MobCasting;
        if (state.DotsRemovedCount != model_.Removed) {
            if (state.DotsRemovedCount != model_.Removed + 1) {
                Fail("the removals jumped from " + std::to_string(model_.Removed) + " to " +
                     std::to_string(state.DotsRemovedCount));
            } else if (model_.LandingSettled) {
                Fail("a landing was removed twice, or one from before a reset was removed");
            }
            model_.LandingSettled = true;
            model_.Removed = state.DotsRemovedCount;
            model_.Total += state.CharCastEndTick - state.MobCastEndTick;
        }
        if (state.EarlyCureCount != model_.Early) {
            if (state.EarlyCureCount != model_.Early + 1 || !state.MobCasting) {
                Fail("an early cure was counted while the mob was not casting");
            }
            model_.Early = state.EarlyCureCount;
        }
    }

    void CheckCounters() {
        const trainer::TrainerState& state = sim_.State();
        if (state.MobCastCount != model_.Landings) {
            Fail(std::to_string(model_.Landings) + " landings but " +
                 std::to_string(state.MobCastCount) + " mob casts counted");
        }
        if (state.TotalRemovalTime != model_.Total) {
            Fail("the total removal time is " + std::to_string(state.TotalRemovalTime) +
                 ", the removals add up to " + std::to_string(model_.Total));
        }
        stress::ShownStatistics counters{state.MobCastCount,
                                         state.CharCastCount,
                                         state.DotsRemovedCount,
                                         state.DotsNotRemovedCount,
                                         state.EarlyCureCount,
                                         state.TotalRemovalTime,
                                         {}};
        if (state.DotsRemovedCount > 0) {
            counters.Average = std::int64_t{state.TotalRemovalTime} / state.DotsRemovedCount;
        }
        stress::CheckStatistics(counters, problems_);
    }

    // The list is rebuilt at every refresh from the counters as they are then.
    void CheckShownList() {
        if (sim_.view.StatisticsShown == listsChecked_) {
            return;
        }
        listsChecked_ = sim_.view.StatisticsShown;
        if (const auto shown = stress::ReadStatistics(sim_.view.Statistics, problems_)) {
            stress::CheckStatistics(*shown, problems_);
            const trainer::TrainerState& state = sim_.State();
            if (shown->MobCasts != state.MobCastCount || shown->Removed != state.DotsRemovedCount ||
                shown->NotRemoved != state.DotsNotRemovedCount ||
                shown->Total != state.TotalRemovalTime) {
                Fail("the list does not show the counters");
            }
        }
    }

    void CheckSettings() {
        const trainer::Settings& settings = sim_.session.Training().CurrentSettings();
        stress::CheckSetting("pause", trainer::kPauseRule, settings.Pause, problems_);
        stress::CheckSetting("mob cast", trainer::kMobCastRule, settings.MobCast, problems_);
        stress::CheckSetting("cure cast", trainer::kCharCastRule, settings.CharCast, problems_);
        stress::CheckSetting("reuse", trainer::kReuseRule, settings.Reuse, problems_);
        if (sim_.tReuse.Interval() != trainer::SecondsToMilliseconds(settings.Reuse) ||
            sim_.tMobCastPause.Interval() != trainer::SecondsToMilliseconds(settings.Pause)) {
            Fail("a timer's interval is not its setting's");
        }
    }

    // The cycle's states: casting exactly while the mob's timer runs, a pause only in
    // repeat mode with no cast, the cure button locked exactly while the lockout runs,
    // the reset button enabled exactly while repeat mode is off.
    void CheckStateMachine() {
        const trainer::TrainerState& state = sim_.State();
        if (sim_.tMob.Enabled() != state.MobCasting) {
            Fail("the mob's timer runs without a cast, or a cast without its timer");
        }
        if (sim_.tMobCastPause.Enabled() && (!model_.Repeating || state.MobCasting)) {
            Fail("a pause runs outside repeat mode or during a cast");
        }
        if (sim_.view.CureEnabled == sim_.tReuse.Enabled()) {
            Fail("the cure button's state does not follow the lockout");
        }
        if (sim_.view.ResetEnabled == model_.Repeating) {
            Fail("the reset button's state does not follow the repeat box");
        }
        for (const trainer::CastBar* bar : {&sim_.pbMobCast, &sim_.pbCharCast}) {
            if (bar->Position() < 0 || bar->Position() > bar->Max()) {
                Fail("a bar stands outside its range");
            }
        }
    }

    void Check() {
        FollowEvents();
        CheckCounters();
        CheckShownList();
        CheckSettings();
        CheckStateMachine();
    }

    std::mt19937 random_;
    SimulatedTrainer sim_;
    Model model_;
    int listsChecked_ = 0;
    std::deque<std::string> actions_;
    std::vector<std::string> problems_;
};

TEST(TrainerRandomSequences, KeepEveryInvariantAfterEveryActionAndTick) {
    for (unsigned seed = 1; seed <= kSeeds; ++seed) {
        // Every fourth run starts shortly before the tick count wraps, and crosses it.
        std::mt19937 startRandom(seed);
        const std::uint64_t startMs =
            seed % 4 == 0
                ? (std::uint64_t{1} << 32) -
                      std::uniform_int_distribution<std::uint64_t>(1, 200'000)(startRandom)
                : SimulatedTrainer::kDefaultStartMs;
        const std::string failure = RandomSession(seed, startMs).Run();
        ASSERT_TRUE(failure.empty()) << "seed " << seed << ", start at " << startMs << " ms:\n"
                                     << failure;
    }
}

} // namespace
