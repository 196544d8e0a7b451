// SPDX-License-Identifier: MIT
#include "trainer/memory/RememberedStateFile.h"

#include "trainer/Settings.h"
#include "trainer/memory/StoredValueRules.h"

#include <algorithm>
#include <limits>
#include <optional>

namespace trainer {

namespace {

// Reads one key through `check`; on failure keeps `value` and adds a notice. Returns
// whether the stored value was taken.
class Reader {
public:
    // Reads the remembered state from a key-value store and writes it back. Reading starts from
    // the defaults and passes stored texts through Take, where a check yields either a value that
    // replaces the default or a problem that becomes a notice. ReadWindow adds the rules that join
    // several keys: the size first, then both coordinates together against the screens. Writing
    // uses the same keys, so a key or format changed on one side must change on the other. Reader
    // holds references and a view, so the store, the file name and the notices must outlive it.
    Reader(const KeyValueStore& store, std::string_view file, std::vector<std::string>& notices)
        : store_(store), file_(file), notices_(notices) {}

    // `value` must hold the fallback on entry: a failure leaves it as it is and passes it to
    // `show` for the notice. `check` returns a Value that may be empty and a Problem that explains
    // why.
    template <typename T, typename Check, typename Show>
    bool Take(const std::string& key, T& value, Check check, Show show) {
        const std::optional<std::string> stored = store_.Read(key);
        if (!stored) {
            // A missing key gives no notice, so a false result alone does not tell it from a
            // rejected value.
            return false;
        }
        auto checked = check(*stored);
        if (!checked.Value) {
            notices_.push_back(FallbackNotice(file_, key, *stored, checked.Problem, show(value)));
            return false;
        }
        // The cast lets one check serve fields of different types: ReadSetting uses the same one
        // for the int pause and for the double times.
        value = static_cast<T>(*checked.Value);
        return true;
    }

    // For a failure that no single key's check can find, such as two valid coordinates that make
    // an unusable place.
    void Notice(const std::string& key, const std::string& stored, const std::string& problem,
                const std::string& used) {
        notices_.push_back(FallbackNotice(file_, key, stored, problem, used));
    }

    std::optional<std::string> Raw(const std::string& key) const { return store_.Read(key); }

private:
    const KeyValueStore& store_;
    std::string_view file_;
    std::vector<std::string>& notices_;
};

template <typename T>
void ReadSetting(Reader& reader, std::string_view key, const SettingRule& rule, T& value) {
    reader.Take(
        std::string(key), value,
        [&](const std::string& text) { return CheckStoredSetting(rule, text); },
        [&](T used) { return FormatStoredSetting(rule, used); });
}

std::string ShowInt(int value) {
    return std::to_string(value);
}

// The whole desktop's extent: a window the user stretched over two screens is as large
// as that, and what the program writes it must read back.
PixelRect DesktopBounds(std::span<const PixelRect> screens) {
    if (screens.empty()) {
        return {};
    }
    // Sums and differences are taken in long long because Left + Width or right - left may exceed
    // an int; the result is cut to int's maximum at the end.
    long long left = screens.front().Left;
    long long top = screens.front().Top;
    long long right = left;
    long long bottom = top;
    // Screens of 1920 x 1080 at (-1920, 0) and (0, 0) give left -1920 and right 1920, so an extent
    // of 3840 x 1080.
    for (const PixelRect& screen : screens) {
        left = std::min<long long>(left, screen.Left);
        top = std::min<long long>(top, screen.Top);
        right = std::max<long long>(right, static_cast<long long>(screen.Left) + screen.Width);
        bottom = std::max<long long>(bottom, static_cast<long long>(screen.Top) + screen.Height);
    }
    constexpr long long kLargest = std::numeric_limits<int>::max();
    return {0, 0, static_cast<int>(std::min(right - left, kLargest)),
            static_cast<int>(std::min(bottom - top, kLargest))};
}

// What a window with no place of its own falls back to when its stored place fails.
constexpr std::string_view kNoPlace = "the place the window opens at by itself";

// Reads a window's size (when `sizeKept`) and place into `window`; returns whether the
// stored place was taken. `defaultPlace` says in the notices what a failing place leaves.
bool ReadWindow(Reader& reader, const std::string& group, bool sizeKept,
                const WindowKeeping& keeping, std::span<const PixelRect> screens, PixelRect& window,
                std::optional<std::string_view> defaultPlace = {}) {
    // The size comes before the place because `stored` below copies it and GrabArea works on that
    // rectangle. Width and height are taken independently, and stay in `window` even when the
    // place is then refused.
    if (sizeKept) {
        const PixelRect desktop = DesktopBounds(screens);
        // With no screens, or a desktop smaller than the window's minimum, the minimum becomes the
        // upper limit too, so the range is never reversed.
        const int maxWidth = std::max(keeping.MinWidth, desktop.Width);
        const int maxHeight = std::max(keeping.MinHeight, desktop.Height);
        reader.Take(
            group + "/Width", window.Width,
            [&](const std::string& text) {
                return CheckStoredExtent(text, keeping.MinWidth, maxWidth);
            },
            ShowInt);
        reader.Take(
            group + "/Height", window.Height,
            [&](const std::string& text) {
                return CheckStoredExtent(text, keeping.MinHeight, maxHeight);
            },
            ShowInt);
    }

    // A place is its two coordinates together: half of a stored place is no place.
    PixelRect stored = window;
    const std::string leftKey = group + "/Left";
    const std::string topKey = group + "/Top";
    const auto check = [](const std::string& text) { return CheckStoredCoordinate(text); };
    const auto show = [&defaultPlace](int used) {
        return defaultPlace ? std::string(*defaultPlace) : ShowInt(used);
    };
    // Both coordinates are read before either result is tested, so two bad ones give two notices.
    // They go into the copy, which leaves the place in `window` untouched until every check has
    // passed.
    const bool left = reader.Take(leftKey, stored.Left, check, show);
    const bool top = reader.Take(topKey, stored.Top, check, show);
    if (!left || !top) {
        return false;
    }
    // An empty problem means the place passes.
    const std::string problem = ProblemWithGrabArea(keeping.GrabArea(stored), screens);
    if (!problem.empty()) {
        // Both keys were taken just above, so reading them again is expected to find their texts;
        // dereferencing relies on the store not changing in between. The notice quotes the pair as
        // stored, under one joint key.
        reader.Notice(group + "/Left,Top", *reader.Raw(leftKey) + "," + *reader.Raw(topKey),
                      problem,
                      defaultPlace ? std::string(*defaultPlace)
                                   : ShowInt(window.Left) + "," + ShowInt(window.Top));
        return false;
    }
    window.Left = stored.Left;
    window.Top = stored.Top;
    return true;
}

// A window whose place is the user's only: none until both coordinates are stored and
// pass. `own` is where the window is now, whose size stands in for a failing one.
std::optional<PixelRect> ReadUsersWindow(Reader& reader, const std::string& group,
                                         const WindowKeeping& keeping,
                                         std::span<const PixelRect> screens,
                                         const std::optional<PixelRect>& own) {
    // Supplies only the fallback size: the 0, 0 corner never reaches the caller, because
    // ReadWindow returns true only after setting both coordinates.
    PixelRect window = own.value_or(PixelRect{0, 0, keeping.MinWidth, keeping.MinHeight});
    if (!ReadWindow(reader, group, true, keeping, screens, window, kNoPlace)) {
        return std::nullopt;
    }
    return window;
}

// `sizeKept` must agree with the value ReadRememberedState passes for the same group, or a size
// would be written and not read, or the reverse.
void WriteWindow(KeyValueStore& store, const std::string& group, bool sizeKept,
                 const PixelRect& window) {
    store.Write(group + "/Left", std::to_string(window.Left));
    store.Write(group + "/Top", std::to_string(window.Top));
    if (sizeKept) {
        store.Write(group + "/Width", std::to_string(window.Width));
        store.Write(group + "/Height", std::to_string(window.Height));
    }
}

} // namespace

RememberedRead ReadRememberedState(const KeyValueStore& store, std::string_view file,
                                   const RememberedState& defaults, const WindowsKeeping& windows,
                                   std::span<const PixelRect> screens) {
    RememberedRead read{defaults, {}};
    // The reader appends straight into the result, so the notices come in the order of the calls
    // below.
    Reader reader(store, file, read.Notices);
    RememberedState& state = read.State;
    ReadSetting(reader, kPauseKey, kPauseRule, state.Pause);
    ReadSetting(reader, kMobCastKey, kMobCastRule, state.MobCast);
    ReadSetting(reader, kCharCastKey, kCharCastRule, state.CharCast);
    ReadSetting(reader, kReuseKey, kReuseRule, state.Reuse);
    // No size is read here, so the grab area is worked out from the size in `defaults`, which must
    // already be the window's real one.
    ReadWindow(reader, "MainWindow", false, windows.MainWindow, screens, state.MainWindow);
    ReadWindow(reader, "MobBar", true, windows.MobBar, screens, state.MobBar);
    ReadWindow(reader, "CharBar", true, windows.CharBar, screens, state.CharBar);
    ReadWindow(reader, "CureButton", true, windows.CureButton, screens, state.CureButton);
    // Assigned even when nothing was taken, so a place in `defaults` does not survive a missing or
    // refused one; only its size can serve as a fallback.
    state.HistoryWindow = ReadUsersWindow(reader, "HistoryWindow", windows.HistoryWindow, screens,
                                          defaults.HistoryWindow);
    // Read on its own: a history maximized where the system opened it has no place.
    bool maximized = false;
    // Take needs a plain value to fill, so a local stands between it and the optional, which is
    // set only when the stored text was accepted.
    if (reader.Take(
            std::string(kHistoryMaximizedKey), maximized,
            [](const std::string& text) { return CheckStoredSwitch(text); },
            [](bool) { return std::string("not maximized"); })) {
        state.HistoryMaximized = maximized;
    }
    reader.Take(
        std::string(kSaveFolderKey), state.SaveFolder,
        [](const std::string& text) { return CheckStoredFolder(text); },
        [](const std::string& used) { return used.empty() ? std::string("none") : used; });
    input::KeyChord cureKey;
    if (reader.Take(
            std::string(kCureKeyKey), cureKey,
            [](const std::string& text) { return CheckStoredCureKey(text); },
            [](const input::KeyChord&) { return std::string("no key"); })) {
        state.CureKey = cureKey;
    }
    return read;
}

// The history's place, its maximized switch, the save folder and the cure's key are written only
// when the state has them. Otherwise nothing is written or removed, and what the store already
// holds under those keys stays.
void WriteRememberedState(KeyValueStore& store, const RememberedState& state) {
    store.Write(std::string(kPauseKey), FormatStoredSetting(kPauseRule, state.Pause));
    store.Write(std::string(kMobCastKey), FormatStoredSetting(kMobCastRule, state.MobCast));
    store.Write(std::string(kCharCastKey), FormatStoredSetting(kCharCastRule, state.CharCast));
    store.Write(std::string(kReuseKey), FormatStoredSetting(kReuseRule, state.Reuse));
    WriteWindow(store, "MainWindow", false, state.MainWindow);
    WriteWindow(store, "MobBar", true, state.MobBar);
    WriteWindow(store, "CharBar", true, state.CharBar);
    WriteWindow(store, "CureButton", true, state.CureButton);
    if (state.HistoryWindow) {
        WriteWindow(store, "HistoryWindow", true, *state.HistoryWindow);
    }
    if (state.HistoryMaximized) {
        store.Write(std::string(kHistoryMaximizedKey), *state.HistoryMaximized ? "1" : "0");
    }
    if (!state.SaveFolder.empty()) {
        store.Write(std::string(kSaveFolderKey), state.SaveFolder);
    }
    if (state.CureKey) {
        // A removed binding still writes its key, with an empty text, so that it replaces a chord
        // stored by an earlier run; skipping the write would leave that chord in the store.
        store.Write(std::string(kCureKeyKey), state.CureKey->key == input::Key::None
                                                  ? std::string()
                                                  : input::KeyName(*state.CureKey));
    }
}

} // namespace trainer
