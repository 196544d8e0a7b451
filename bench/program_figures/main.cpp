// SPDX-License-Identifier: MIT
// The program's figures beside a minimal Qt Widgets window's, measured from outside on a
// private X server: time from start to the main window shown, time from a close request
// to exit, peak memory, and CPU and wake-ups while idle and while both bars cast.
#include "ChildProcess.h"
#include "ProcessProbe.h"
#include "XSession.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <filesystem>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

namespace {

using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;

// WaitForMainWindow needs title, width and height to match exactly, for the baseline as for the
// program. If one of them changes in either, the wait runs out and the benchmark stops with an
// error.
constexpr char kTitle[] = "Тренажер ворнеля";
constexpr int kMainWidth = 586;
constexpr int kMainHeight = 259;
// Odd, for a median; enough that one slow moment of a busy machine does not decide it.
constexpr int kStarts = 9;
// The pause after a window appears, or after the casts start, that keeps the work of starting out
// of the figures measured next.
constexpr auto kSettle = 1s;
constexpr auto kMeasure = 5s;

// The result of one start and close. Both times come from this process's clock, so they include
// the short polling delays of the waits.
struct StartFigures {
    double ShownMs = 0;
    double ExitMs = 0;
    bool ExitedWithZero = false;
};

// The result of one longer run. Casting keeps its zeros when MeasureSteady is told not to cast;
// for the baseline, main fills it in from a separate ticking run.
struct SteadyFigures {
    Usage Idle;
    Usage Casting;
    bool CastingSeen = false;
    std::uint64_t IdlePeakKib = 0; // before anything was clicked or cast
    std::uint64_t PeakKib = 0;
    int Threads = 0;
    bool ExitedWithZero = false;
};

double MillisecondsSince(Clock::time_point start) {
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

// A folder of its own for the settings the program keeps between runs, removed at the
// end: the benchmark neither reads nor changes the user's.
class PrivateConfigFolder {
public:
    // mkdtemp replaces the six X's in the string's own buffer, so the pattern must be writable and
    // is kept as the path only after the call.
    PrivateConfigFolder() {
        std::string pattern =
            (std::filesystem::temp_directory_path() / "program_figures-XXXXXX").string();
        if (mkdtemp(pattern.data()) == nullptr) {
            throw std::runtime_error("cannot make a folder for the program's settings");
        }
        path_ = pattern;
    }
    // The error code keeps a failed removal from throwing out of a destructor.
    ~PrivateConfigFolder() {
        std::error_code ignored;
        std::filesystem::remove_all(path_, ignored);
    }
    // A copy would remove the folder while the other object still names it.
    PrivateConfigFolder(const PrivateConfigFolder&) = delete;
    PrivateConfigFolder& operator=(const PrivateConfigFolder&) = delete;

    const std::string& Path() const { return path_; }

private:
    std::string path_;
};

// Made at the first start and removed when the benchmark exits, after the child processes held by
// the functions below are gone. All runs share it, so settings saved by one run are there for the
// next.
const PrivateConfigFolder& ConfigFolder() {
    static const PrivateConfigFolder folder;
    return folder;
}

// The xcb platform makes Qt use X11, so the windows reach the private server even from a Wayland
// desktop. The returned object owns the process: if a later step throws, its destructor kills the
// child.
std::unique_ptr<ChildProcess> Start(const std::string& program, const std::string& display,
                                    const std::vector<std::string>& arguments = {}) {
    return std::make_unique<ChildProcess>(
        program, arguments,
        std::map<std::string, std::string>{{"DISPLAY", display},
                                           {"QT_QPA_PLATFORM", "xcb"},
                                           {"XDG_CONFIG_HOME", ConfigFolder().Path()}});
}

// Returns a window or throws, so callers need no check. The exception ends the whole benchmark, as
// figures without a window would mean nothing.
TopWindow WaitForMainWindow(XSession& session, const ChildProcess& child) {
    auto window = session.WaitForWindow(child.Pid(), kTitle, kMainWidth, kMainHeight, 30s);
    if (!window) {
        throw std::runtime_error("no main window appeared");
    }
    return *window;
}

// False for another exit code, for an end by a signal (-1) and for no exit within 10 s. In the
// last case the child is killed when its owner goes.
bool CloseAndWait(XSession& session, ChildProcess& child, const TopWindow& window) {
    session.RequestClose(window);
    return child.WaitForExit(10s) == 0;
}

StartFigures TimeStartAndClose(XSession& session, const std::string& display,
                               const std::string& program) {
    StartFigures figures;
    // Taken before the process is created, so the start figure includes creating and loading it.
    const auto started = Clock::now();
    auto child = Start(program, display);
    const TopWindow window = WaitForMainWindow(session, *child);
    // Read straight after the wait returns; any work put in between would count as start time.
    figures.ShownMs = MillisecondsSince(started);
    const auto closing = Clock::now();
    figures.ExitedWithZero = CloseAndWait(session, *child, window);
    // Includes sending the request. A program that does not close shows up here as about 10,000
    // ms, with ExitedWithZero false.
    figures.ExitMs = MillisecondsSince(closing);
    return figures;
}

// Blocks for the whole of kMeasure. The rates are divided by the time actually passed between the
// samples, so a sleep that overruns does not distort them.
Usage Measure(pid_t pid) {
    const ProcessSample from = SampleProcess(pid);
    std::this_thread::sleep_for(kMeasure);
    return UsageBetween(from, SampleProcess(pid));
}

// Both casts made 20 s long and started the way a user does it: the cast-time settings
// stepped up with Page Up, the repeat box ticked, the cure button pressed.
void StartBothCasts(XSession& session, const TopWindow& main, const TopWindow& cureButton) {
    // Positions are in the main window's own coordinates and depend on its fixed layout; a moved
    // control needs new numbers here. Each click comes before its key presses because the keys go
    // to whichever field has the focus.
    session.Click(main, 156, 126); // seCharCast's text
    session.PressKey("Page_Up", 20);
    session.Click(main, 156, 74); // seMobCast's text
    session.PressKey("Page_Up", 14);
    session.Click(main, 34, 44); // cbDoCast
    // This position counts from the corner of the cure button's own window, not the main one.
    session.Click(cureButton, 20, 20);
}

// Keeps the order of the bars, so the counts from two calls can be compared index by index.
std::vector<std::size_t> RedOnBars(XSession& session, const std::vector<TopWindow>& bars) {
    std::vector<std::size_t> red;
    for (const TopWindow& bar : bars) {
        red.push_back(session.RedPixels(bar));
    }
    return red;
}

// Both bars filled further while the CPU was measured: both casts really ran.
bool EveryBarGrew(const std::vector<std::size_t>& before, const std::vector<std::size_t>& after) {
    // Both lists must come from the same bars. Equal counts fail too: {1200, 800} followed by
    // {3000, 800} gives false, because the second bar stood still.
    for (std::size_t i = 0; i < before.size(); ++i) {
        if (after[i] <= before[i]) {
            return false;
        }
    }
    // With no bars nothing was seen to grow, so the answer is false.
    return !before.empty();
}

// The baseline waking as the program does while casting: its floor on this machine now.
Usage MeasureTickingBaseline(XSession& session, const std::string& display) {
    // The path is a macro set by the build. Only this run passes --ticking; the baseline's other
    // runs stay without timers.
    auto child = Start(BASELINE_WINDOW_PATH, display, {"--ticking"});
    const TopWindow main = WaitForMainWindow(session, *child);
    std::this_thread::sleep_for(kSettle);
    const Usage usage = Measure(child->Pid());
    CloseAndWait(session, *child, main);
    return usage;
}

// Runs one process through its idle phase and, if asked, its casting phase. The order matters: the
// idle figures have to be complete before the first click, since clicks and casts add work and can
// raise the memory peak for good.
SteadyFigures MeasureSteady(XSession& session, const std::string& display,
                            const std::string& program, bool cast) {
    SteadyFigures figures;
    auto child = Start(program, display);
    const TopWindow main = WaitForMainWindow(session, *child);
    std::this_thread::sleep_for(kSettle);
    figures.Idle = Measure(child->Pid());
    figures.IdlePeakKib = PeakResidentKib(child->Pid());
    figures.Threads = ThreadCount(child->Pid());
    if (cast) {
        // The floating windows: the cure button is the smallest, the rest are the bars.
        std::vector<TopWindow> floating;
        // What remains after the main window is taken out by its id are the process's other
        // visible top-level windows.
        for (const TopWindow& window : session.WindowsOf(child->Pid())) {
            if (window.Id != main.Id) {
                floating.push_back(window);
            }
        }
        // Ascending by area, which puts the cure button first whatever order the server lists the
        // windows in.
        std::ranges::sort(floating, {}, [](const TopWindow& w) { return w.Width * w.Height; });
        // One button and two bars are the least the steps below need; front() and begin() + 1 rely
        // on this check.
        if (floating.size() < 3) {
            throw std::runtime_error("the floating windows are not shown");
        }
        const std::vector<TopWindow> bars(floating.begin() + 1, floating.end());
        StartBothCasts(session, main, floating.front());
        std::this_thread::sleep_for(kSettle);
        // The pixels are counted before and after Measure, not during it, so that fetching images
        // does not fall into the measured time. The bars must still be filling when the second
        // count is made, hence the long casts.
        const std::vector<std::size_t> redBefore = RedOnBars(session, bars);
        figures.Casting = Measure(child->Pid());
        figures.CastingSeen = EveryBarGrew(redBefore, RedOnBars(session, bars));
    }
    // Covers the process's whole life so far, and must be read before closing, because the /proc
    // entry goes with the process.
    figures.PeakKib = PeakResidentKib(child->Pid());
    figures.ExitedWithZero = CloseAndWait(session, *child, main);
    return figures;
}

// Sorts its own copy, so the caller's order stays. Of 9 values it takes index 4, the fifth
// smallest; an even number would give the upper of the middle two. The list must not be empty.
double Median(std::vector<double> values) {
    std::ranges::sort(values);
    return values[values.size() / 2];
}

// One side of the comparison: medians over the short runs, plus the single longer run.
// AllExitedWithZero starts as true because main combines each run's result into it with &=, so one
// failure keeps it false.
struct Column {
    double ShownMs = 0;
    double ExitMs = 0;
    bool AllExitedWithZero = true;
    SteadyFigures Steady;
};

// Number and unit together fill 14 places, such as 11 for the number and 3 for " ms", so the
// columns line up under their headings. A changed unit needs a changed width.
void PrintTable(const Column& baseline, const Column& program) {
    std::printf("Program figures: Xvfb, no window manager; medians of %d starts\n", kStarts);
    std::printf("%-34s %14s %14s\n", "", "baseline", "cure-trainer");
    std::printf("%-34s %11.1f ms %11.1f ms\n", "start to main window shown", baseline.ShownMs,
                program.ShownMs);
    std::printf("%-34s %11.1f ms %11.1f ms\n", "close request to exit", baseline.ExitMs,
                program.ExitMs);
    // The probe reports KiB; dividing by 1024 gives MiB, so 51,200 KiB prints as 50.0.
    std::printf("%-34s %10.1f MiB %10.1f MiB\n", "peak resident memory (VmHWM)",
                static_cast<double>(baseline.Steady.PeakKib) / 1024.0,
                static_cast<double>(program.Steady.PeakKib) / 1024.0);
    std::printf("%-34s %10.1f MiB %10.1f MiB\n", "  of which before any cast",
                static_cast<double>(baseline.Steady.IdlePeakKib) / 1024.0,
                static_cast<double>(program.Steady.IdlePeakKib) / 1024.0);
    std::printf("%-34s %14d %14d\n", "threads while idle", baseline.Steady.Threads,
                program.Steady.Threads);
    std::printf("%-34s %12.2f %% %12.2f %%\n", "idle, every timer off: CPU",
                baseline.Steady.Idle.CpuPercent, program.Steady.Idle.CpuPercent);
    std::printf("%-34s %14.1f %14.1f\n", "idle, every timer off: wake-ups/s",
                baseline.Steady.Idle.WakeupsPerSecond, program.Steady.Idle.WakeupsPerSecond);
    std::printf("%-34s %12.2f %% %12.2f %%\n", "mob and cure casting: CPU (*)",
                baseline.Steady.Casting.CpuPercent, program.Steady.Casting.CpuPercent);
    // Split by thread for the program alone, with a dash in the baseline's column. The threads
    // come in name order, since the map is sorted.
    for (const auto& [name, percent] : program.Steady.Casting.CpuPercentByThread) {
        std::printf("%-34s %14s %12.2f %%\n", ("  of which thread " + name).c_str(), "-", percent);
    }
    std::printf("%-34s %14.1f %14.1f\n", "mob and cure casting: wake-ups/s (*)",
                baseline.Steady.Casting.WakeupsPerSecond, program.Steady.Casting.WakeupsPerSecond);
    for (const auto& [name, rate] : program.Steady.Casting.WakeupsPerSecondByThread) {
        std::printf("%-34s %14s %14.1f\n", ("  of which thread " + name).c_str(), "-", rate);
    }
    std::printf("%-34s %14s %14s\n", "both bars seen filling meanwhile", "-",
                program.Steady.CastingSeen ? "yes" : "NO");
    std::printf("%-34s %14s %14s\n", "every run exited with 0",
                baseline.AllExitedWithZero && baseline.Steady.ExitedWithZero ? "yes" : "NO",
                program.AllExitedWithZero && program.Steady.ExitedWithZero ? "yes" : "NO");
    std::printf("(*) the baseline with two 25 ms timers half a period apart, ticking meanwhile\n");
}

// {"name": value, ...}; thread names are plain words, nothing in them needs escaping.
std::string JsonObject(const std::map<std::string, double>& values, int decimals) {
    // A length above 1 means an entry already follows the brace, so a comma is due. With one
    // decimal, a = 1 and b = 2 become {"a": 1.0, "b": 2.0}; an empty map becomes {}.
    std::string json = "{";
    for (const auto& [name, value] : values) {
        char number[32];
        std::snprintf(number, sizeof number, "%.*f", decimals, value);
        json += (json.size() > 1 ? ", \"" : "\"") + name + "\": " + number;
    }
    return json + "}";
}

// Prints the same results on one line for other programs to read. The arguments must follow the
// order of the format's fields, and the 64-bit counts are cast because %llu needs exactly unsigned
// long long. The baseline's Casting appears under the "ticking" names, after the program's casting
// figures.
void PrintJson(const Column& baseline, const Column& program) {
    std::printf("{\"starts\": %d, \"baseline_start_ms\": %.1f, \"program_start_ms\": %.1f, "
                "\"baseline_exit_ms\": %.1f, \"program_exit_ms\": %.1f, "
                "\"baseline_peak_kib\": %llu, \"program_peak_kib\": %llu, "
                "\"baseline_idle_cpu_percent\": %.3f, \"baseline_idle_wakeups_per_s\": %.1f, "
                "\"program_idle_cpu_percent\": %.3f, \"program_idle_wakeups_per_s\": %.1f, "
                "\"program_casting_cpu_percent\": %.3f, \"program_casting_wakeups_per_s\": %.1f, "
                "\"baseline_ticking_cpu_percent\": %.3f, \"baseline_ticking_wakeups_per_s\": %.1f, "
                "\"program_idle_peak_kib\": %llu, \"program_casting_cpu_percent_by_thread\": %s, "
                "\"program_casting_wakeups_per_s_by_thread\": %s, "
                "\"casting_seen\": %s, \"all_exit_codes_zero\": %s}\n",
                kStarts, baseline.ShownMs, program.ShownMs, baseline.ExitMs, program.ExitMs,
                static_cast<unsigned long long>(baseline.Steady.PeakKib),
                static_cast<unsigned long long>(program.Steady.PeakKib),
                baseline.Steady.Idle.CpuPercent, baseline.Steady.Idle.WakeupsPerSecond,
                program.Steady.Idle.CpuPercent, program.Steady.Idle.WakeupsPerSecond,
                program.Steady.Casting.CpuPercent, program.Steady.Casting.WakeupsPerSecond,
                baseline.Steady.Casting.CpuPercent, baseline.Steady.Casting.WakeupsPerSecond,
                static_cast<unsigned long long>(program.Steady.IdlePeakKib),
                JsonObject(program.Steady.Casting.CpuPercentByThread, 3).c_str(),
                JsonObject(program.Steady.Casting.WakeupsPerSecondByThread, 1).c_str(),
                program.Steady.CastingSeen ? "true" : "false",
                baseline.AllExitedWithZero && baseline.Steady.ExitedWithZero &&
                        program.AllExitedWithZero && program.Steady.ExitedWithZero
                    ? "true"
                    : "false");
}

} // namespace

// First come the short timed starts of both sides, then one longer run of each, then the ticking
// baseline, and the table and JSON line are printed only when all of it has succeeded. An
// exception on the way leads to the catch below, with no figures printed.
int main() {
    try {
        // Declared before the session, so it is destroyed after it: the connection closes while
        // the server still runs, and only then is Xvfb killed.
        PrivateXServer server;
        XSession session(server.Display());
        std::vector<double> shown[2];
        std::vector<double> exits[2];
        Column columns[2];
        // Index 0 is the baseline and index 1 the program in all the arrays here.
        const std::string programs[2] = {BASELINE_WINDOW_PATH, CURE_TRAINER_PATH};
        // Interleaved, so that a slow moment of the machine does not fall on one side only.
        for (int run = 0; run < kStarts; ++run) {
            for (int side = 0; side < 2; ++side) {
                const StartFigures figures =
                    TimeStartAndClose(session, server.Display(), programs[side]);
                shown[side].push_back(figures.ShownMs);
                exits[side].push_back(figures.ExitMs);
                columns[side].AllExitedWithZero &= figures.ExitedWithZero;
            }
        }
        // Only side 1 casts. It also comes last, which places the ticking baseline directly after
        // it.
        for (int side = 0; side < 2; ++side) {
            columns[side].ShownMs = Median(shown[side]);
            columns[side].ExitMs = Median(exits[side]);
            columns[side].Steady =
                MeasureSteady(session, server.Display(), programs[side], side == 1);
        }
        // Right after the program's casting, so that both meet the machine in one state.
        columns[0].Steady.Casting = MeasureTickingBaseline(session, server.Display());
        PrintTable(columns[0], columns[1]);
        PrintJson(columns[0], columns[1]);
    } catch (const std::exception& error) {
        // Goes to stderr, so it does not mix with figures read from stdout.
        std::fprintf(stderr, "program_figures: %s\n", error.what());
        return 1;
    }
    // Means the measurements were completed. A run that ended badly is reported in the output as
    // NO or false and does not change this code.
    return 0;
}
