// SPDX-License-Identifier: MIT
#include "trainer/memory/StateMemory.h"

#include "trainer/memory/SettingsText.h"

#include <set>
#include <utility>

namespace trainer {

namespace {

// Far more kept copies than anyone leaves: past them the file is not written over.
constexpr int kKeptAsideNames = 100;

std::string WhyKeptAside(const FileRead& read, const SettingsText& text) {
    if (read.Result == FileRead::Outcome::Folder) {
        return {};
    }
    if (read.Result == FileRead::Outcome::Failed) {
        return "cannot be read (" + read.Problem + "); the starting values are used";
    }
    std::string why;
    if (text.Cut) {
        why = "is larger than any settings file (over " + std::to_string(kLargestSettingsFile) +
              " bytes); only its first lines are read";
    }
    if (text.LinesNotUnderstood > 0) {
        why += why.empty() ? "holds " : ", and it holds ";
        why += std::to_string(text.LinesNotUnderstood) +
               (text.LinesNotUnderstood == 1 ? " line that is" : " lines that are") +
               " not a setting; only what could be read of it is used";
    }
    return why;
}

// The values of `to` whose text is not that of `from`'s (all of them without `from`):
// what a write changes in the file. A window's place and size go together, as the user
// gave them: half of a place is no place to the next run.
SettingsMap Changes(const std::optional<RememberedState>& from, const RememberedState& to) {
    SettingsValues before;
    SettingsValues after;
    if (from) {
        WriteRememberedState(before, *from);
    }
    WriteRememberedState(after, to);
    std::set<std::string, CaseBlindLess> windowsChanged;
    SettingsMap changes;
    for (const auto& [key, text] : after.All()) {
        if (before.Read(key) != text) {
            changes.emplace(key, text);
            // Every group but the settings' and the cure's is a window's.
            if (const std::string group = key.substr(0, key.find('/'));
                group != "Settings" && group != "Cure") {
                windowsChanged.insert(group);
            }
        }
    }
    for (const auto& [key, text] : after.All()) {
        if (windowsChanged.contains(key.substr(0, key.find('/')))) {
            changes.emplace(key, text);
        }
    }
    return changes;
}

// What the player is told of a file kept aside, in the program's words: that the file
// went aside is news to a player who never sees the program's standard error.
std::string NotReadWhole(const std::string& path) {
    return "Файл настроек «" + path +
           "» прочитан не полностью: вместо непрочитанного взяты начальные значения. ";
}

std::string NotKeptAside(const std::string& path) {
    return NotReadWhole(path) + "Отложить прежний файл не удалось, поэтому он не "
                                "перезаписывается, а изменённые настройки не запоминаются.";
}

} // namespace

std::string KeptAsideSuffix(int attempt) {
    return attempt <= 1 ? ".unreadable" : ".unreadable-" + std::to_string(attempt);
}

StateMemory::StateMemory(SettingsFile& file, Report report)
    : file_(file), report_(std::move(report)) {}

RememberedState StateMemory::Recall(const RememberedState& defaults, const WindowsKeeping& windows,
                                    std::span<const PixelRect> screens) {
    defaults_ = defaults;
    const FileRead read = file_.ReadAtMost(kLargestSettingsFile + 1);
    held_ = read.Result == FileRead::Outcome::Busy;
    if (held_) {
        // Neither written nor read until it can be: kept_ stays empty. The run starts as
        // with no file at all.
        report_(file_.ShownPath() + ": held by another program (" + read.Problem +
                "); the starting values are used until it can be read, and nothing is "
                "written over it meanwhile");
        startedWith_ =
            ReadRememberedState(SettingsValues(), file_.ShownPath(), defaults, windows, screens)
                .State;
        return startedWith_;
    }
    return Take(read, windows, screens);
}

std::optional<RememberedState> StateMemory::RecallHeld(const RememberedState& now,
                                                       const WindowsKeeping& windows,
                                                       std::span<const PixelRect> screens) {
    const FileRead read = file_.ReadAtMost(kLargestSettingsFile + 1);
    if (read.Result == FileRead::Outcome::Busy) {
        return std::nullopt;
    }
    held_ = false;
    const RememberedState fromFile = Take(read, windows, screens);
    const SettingsMap playersChanges = Changes(startedWith_, now);
    if (playersChanges.empty()) {
        return fromFile;
    }
    SettingsValues merged;
    WriteRememberedState(merged, fromFile);
    for (const auto& [key, text] : playersChanges) {
        merged.Write(key, text);
    }
    // Every value here has passed its rule already, the file's at Take, the player's
    // in the boxes: the rules' notices would only repeat them.
    return ReadRememberedState(merged, file_.ShownPath(), fromFile, windows, screens).State;
}

RememberedState StateMemory::Take(const FileRead& read, const WindowsKeeping& windows,
                                  std::span<const PixelRect> screens) {
    const std::string path = file_.ShownPath();
    const SettingsText text =
        read.Result == FileRead::Outcome::Read ? ParseSettingsText(read.Bytes) : SettingsText{};
    if (read.Result == FileRead::Outcome::Folder) {
        report_(path + ": cannot be read (it is a folder); the starting values are used");
    }
    if (const std::string why = WhyKeptAside(read, text); !why.empty()) {
        keepAside_ = true;
        report_(path + ": " + why + "; the file is kept aside before the first change is written");
        notice_ = NotReadWhole(path) + "Перед первой записью настроек он будет сохранён рядом, "
                                       "под именем с окончанием «.unreadable».";
    }
    const RememberedRead remembered =
        ReadRememberedState(SettingsValues(text.Values), path, defaults_, windows, screens);
    for (const std::string& notice : remembered.Notices) {
        report_(notice);
    }
    kept_ = remembered.State;
    // A file that goes aside leaves what could be read of it for the new one: the values
    // that are not the starting ones. Nothing else of the program's is written until it
    // changes, so a value the player never set stays out of the file.
    text_ = keepAside_ ? UpdatedSettingsText({}, Changes(defaults_, *kept_), file_.LineEnd())
                       : text.Text;
    // A setting the file holds otherwise than the program uses it (one that failed its
    // rule, or an older version's form) is set right with the first write.
    SettingsValues used;
    WriteRememberedState(used, *kept_);
    settingsToSetRight_.clear();
    for (const std::string_view key : {kPauseKey, kMobCastKey, kCharCastKey, kReuseKey}) {
        const auto stored = text.Values.find(key);
        if (stored != text.Values.end() && used.Read(std::string(key)) != stored->second) {
            settingsToSetRight_.emplace_back(key);
        }
    }
    return remembered.State;
}

std::string StateMemory::KeepAside() {
    if (!keepAside_) {
        return {};
    }
    for (int attempt = 1; attempt <= kKeptAsideNames; ++attempt) {
        const std::string suffix = KeptAsideSuffix(attempt);
        std::string problem;
        switch (file_.MoveAsideTo(suffix, problem)) {
        case MoveAside::Moved:
            report_(file_.ShownPath() + ": kept aside as " + file_.ShownPath() + suffix +
                    "; a new file is written in its place");
            notice_ = NotReadWhole(file_.ShownPath()) + "Прежний файл сохранён как «" +
                      file_.ShownPath() + suffix + "».";
            keepAside_ = false;
            return {};
        case MoveAside::Gone:
            // Whoever took it away, there is nothing of it left to tell of.
            notice_.clear();
            keepAside_ = false;
            return {};
        case MoveAside::NameTaken:
            continue;
        case MoveAside::Failed:
            notice_ = NotKeptAside(file_.ShownPath());
            return "the file that could not be read is not written over, and it cannot be "
                   "kept aside: " +
                   problem;
        }
    }
    notice_ = NotKeptAside(file_.ShownPath());
    return "the file that could not be read is not written over, and every name to keep it "
           "aside under is taken";
}

void StateMemory::Keep(const RememberedState& state) {
    if (held_ || kept_ == state) {
        return;
    }
    if (std::string problem = KeepAside(); !problem.empty()) {
        ReportWriteFailure(problem);
        return;
    }
    // Only what changed since the file was read or written goes in: every other line, the
    // user's comments too, stays as the file has it.
    SettingsMap changes = Changes(kept_, state);
    SettingsValues values;
    WriteRememberedState(values, state);
    for (const std::string& key : settingsToSetRight_) {
        changes.insert_or_assign(key, *values.Read(key));
    }
    const std::string text = UpdatedSettingsText(text_, changes, file_.LineEnd());
    const std::string problem = file_.WriteWhole(text);
    if (!problem.empty()) {
        ReportWriteFailure(problem);
        return;
    }
    text_ = text;
    kept_ = state;
    settingsToSetRight_.clear();
    writeFailureReported_ = false;
}

void StateMemory::Close(const RememberedState& state) {
    if (held_) {
        report_(file_.ShownPath() + ": still held by another program; nothing is written over it" +
                (Changes(startedWith_, state).empty() ? std::string()
                                                      : ", and what changed in this run is lost"));
    }
}

void StateMemory::ReportWriteFailure(const std::string& problem) {
    // Once is enough: every step and every move would say it again.
    if (!writeFailureReported_) {
        writeFailureReported_ = true;
        report_(file_.ShownPath() + ": cannot be written (" + problem +
                "); what changes now is not remembered");
    }
}

} // namespace trainer
