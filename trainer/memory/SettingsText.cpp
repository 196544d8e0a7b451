// SPDX-License-Identifier: MIT
#include "trainer/memory/SettingsText.h"

#include <algorithm>
#include <set>
#include <utility>
#include <vector>

namespace trainer {

namespace {

// Folds ASCII letters and returns every other byte as it came, so the bytes of a UTF-8 letter
// outside ASCII pass intact and two spellings of a Cyrillic name stay two names.
char Lower(char c) {
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

bool IsControl(char c) {
    // Compared as a signed char, a UTF-8 byte from 0x80 up would be negative and count as below
    // 0x20. The tab is let through.
    const auto byte = static_cast<unsigned char>(c);
    return (byte < 0x20 && c != '\t') || byte == 0x7f;
}

std::string_view Trimmed(std::string_view text) {
    // The carriage return counts as blank, so a line ended with CRLF and split at '\n' reads the
    // same as one ended with LF.
    const auto blank = [](char c) { return c == ' ' || c == '\t' || c == '\r'; };
    while (!text.empty() && blank(text.front())) {
        text.remove_prefix(1);
    }
    while (!text.empty() && blank(text.back())) {
        text.remove_suffix(1);
    }
    // A view into the caller's text, not a copy: it is good as long as that text lives and is not
    // changed.
    return text;
}

void AppendUtf8(std::string& text, char32_t code) {
    if (code < 0x80) {
        text += static_cast<char>(code);
    } else if (code < 0x800) {
        // Two bytes carry 5 and 6 bits: U+0416 gives 0xd0 (0xc0 | 0x10) and 0x96 (0x80 | 0x16).
        text += static_cast<char>(0xc0 | (code >> 6));
        text += static_cast<char>(0x80 | (code & 0x3f));
    } else if (code < 0x10000) {
        text += static_cast<char>(0xe0 | (code >> 12));
        text += static_cast<char>(0x80 | ((code >> 6) & 0x3f));
        text += static_cast<char>(0x80 | (code & 0x3f));
    } else {
        text += static_cast<char>(0xf0 | (code >> 18));
        text += static_cast<char>(0x80 | ((code >> 12) & 0x3f));
        text += static_cast<char>(0x80 | ((code >> 6) & 0x3f));
        text += static_cast<char>(0x80 | (code & 0x3f));
    }
}

// UTF-16 after its byte order mark, as UTF-8; a lone surrogate becomes U+FFFD, which
// no value passes.
std::string FromUtf16(std::string_view bytes, bool bigEndian) {
    std::string text;
    const auto unit = [&](std::size_t at) {
        // Through unsigned char, or a byte from 0x80 up could be sign-extended and spoil the other
        // half of the unit.
        const auto first = static_cast<unsigned char>(bytes[at]);
        const auto second = static_cast<unsigned char>(bytes[at + 1]);
        return static_cast<char32_t>(bigEndian ? (first << 8) | second : (second << 8) | first);
    };
    // An odd byte at the end makes no unit and is dropped.
    for (std::size_t at = 0; at + 1 < bytes.size(); at += 2) {
        char32_t code = unit(at);
        // A high surrogate is looked at as half of a pair only when two more bytes follow it, so
        // unit(at + 2) stays inside the text.
        if (code >= 0xd800 && code < 0xdc00 && at + 3 < bytes.size()) {
            const char32_t low = unit(at + 2);
            if (low >= 0xdc00 && low < 0xe000) {
                // Each half gives 10 bits above 0x10000: 0xd83d and 0xde00 give 0x10000 + (0x3d <<
                // 10) + 0x200 = 0x1f600.
                code = 0x10000 + ((code - 0xd800) << 10) + (low - 0xdc00);
                // Steps over the low half; the loop's own step passes the high one. When no low
                // half follows, the next unit is still read for itself.
                at += 2;
            }
        }
        AppendUtf8(text, code >= 0xd800 && code < 0xe000 ? U'\uFFFD' : code);
    }
    return text;
}

std::string AsUtf8(std::string_view bytes) {
    // The mark is taken off, or it would stand before the first line's '[' and that line would not
    // be seen as a group's header.
    if (bytes.starts_with("\xef\xbb\xbf")) {
        return std::string(bytes.substr(3));
    }
    if (bytes.starts_with("\xff\xfe")) {
        return FromUtf16(bytes.substr(2), false);
    }
    if (bytes.starts_with("\xfe\xff")) {
        return FromUtf16(bytes.substr(2), true);
    }
    return std::string(bytes);
}

} // namespace

bool CaseBlindLess::operator()(std::string_view left, std::string_view right) const {
    // Two names are the same when neither is less. Keys that begin with one "Group/" stand side by
    // side in this order, which FormatSettingsText and UpdatedSettingsText rely on to write a
    // group's header once.
    return std::ranges::lexicographical_compare(left, right,
                                                [](char a, char b) { return Lower(a) < Lower(b); });
}

SettingsText ParseSettingsText(std::string_view bytes) {
    SettingsText parsed;
    // Exactly kLargestSettingsFile bytes are still a whole file; it takes one more to show that it
    // was cut.
    parsed.Cut = bytes.size() > kLargestSettingsFile;
    if (parsed.Cut) {
        // The last line may run on past the bound: only whole lines are read.
        bytes = bytes.substr(0, kLargestSettingsFile);
        // With no line end before the bound, npos + 1 is 0 and nothing at all is read.
        bytes = bytes.substr(0, bytes.find_last_of('\n') + 1);
    }
    // Decoded before it is split, and kept to the end of the function, since the lines and names
    // below are views into it.
    const std::string text = AsUtf8(bytes);
    parsed.Text = text;
    std::string group;
    std::size_t start = 0;
    while (start < text.size()) {
        std::size_t end = text.find('\n', start);
        // The last line may lack its line end; start then goes past the text and the loop stops.
        end = end == std::string::npos ? text.size() : end;
        const std::string_view line = Trimmed(std::string_view(text).substr(start, end - start));
        start = end + 1;
        if (line.empty() || line.front() == ';' || line.front() == '#') {
            continue;
        }
        // "[]" names no group, so it falls through to the name=value test and is counted as not
        // understood.
        const bool section = line.front() == '[' && line.back() == ']' && line.size() > 2;
        const std::size_t equals = line.find('=');
        const std::string_view name =
            section ? line.substr(1, line.size() - 2) : Trimmed(line.substr(0, equals));
        // A '/' in a name would blur the key: "A/B=1" outside any group would pass for B in [A].
        if ((!section && equals == std::string_view::npos) || name.empty() ||
            std::ranges::any_of(name, IsControl) || name.find_first_of("[]/") != name.npos) {
            ++parsed.LinesNotUnderstood;
            continue;
        }
        if (section) {
            group = name;
            continue;
        }
        // A value is the rules' to judge: one that fails them is said by its key.
        const std::string key = group.empty() ? std::string(name) : group + "/" + std::string(name);
        // emplace leaves a key already there alone, so the first value wins. The value runs from
        // the first '=', so "a=b=c" gives "b=c", and "a=" gives an empty value, which is kept.
        parsed.Values.emplace(key, std::string(Trimmed(line.substr(equals + 1))));
    }
    return parsed;
}

std::string FormatSettingsText(const SettingsMap& values, std::string_view lineEnd) {
    std::string text;
    std::string group;
    // The map's order brings a group's keys one after another, so a change of group is all that
    // needs watching: "Cure/Key" and "Settings/Pause" give two headers with a blank line between.
    for (const auto& [key, value] : values) {
        const std::size_t slash = key.find('/');
        const std::string keyGroup = key.substr(0, slash);
        if (text.empty() || keyGroup != group) {
            if (!text.empty()) {
                text += lineEnd;
            }
            text.append("[").append(keyGroup).append("]").append(lineEnd);
            group = keyGroup;
        }
        text.append(key.substr(slash + 1)).append("=").append(value).append(lineEnd);
    }
    return text;
}

// Works in three steps: splits the text and replaces values in place, noting where groups end;
// sorts the names not found into inserts and new groups; then puts these in and joins the lines.
// Indices into `lines` stay true because nothing is inserted during the first two steps.
std::string UpdatedSettingsText(std::string_view text, const SettingsMap& changes,
                                std::string_view lineEnd) {
    std::vector<std::string> lines;
    for (std::size_t start = 0; start < text.size();) {
        std::size_t end = text.find('\n', start);
        end = end == std::string_view::npos ? text.size() : end;
        std::string_view line = text.substr(start, end - start);
        // Taken off here because lineEnd is put back on every line at the end; otherwise a CRLF
        // file would end up with two carriage returns.
        if (line.ends_with('\r')) {
            line.remove_suffix(1);
        }
        lines.emplace_back(line);
        start = end + 1;
    }
    // Read as ParseSettingsText reads: the group a line is in, and where each group's
    // last line stands (its header or a value, not a comment, which may be the next
    // group's), for its new names to follow.
    std::set<std::string, CaseBlindLess> done;
    std::map<std::string, std::size_t, CaseBlindLess> groupEnds;
    std::string group;
    for (std::size_t at = 0; at < lines.size(); ++at) {
        const std::string_view line = Trimmed(lines[at]);
        if (line.empty() || line.front() == ';' || line.front() == '#') {
            continue;
        }
        if (line.front() == '[' && line.back() == ']' && line.size() > 2) {
            group = line.substr(1, line.size() - 2);
        } else {
            const std::size_t equals = line.find('=');
            const std::string_view name = Trimmed(line.substr(0, equals));
            const std::string key =
                group.empty() ? std::string(name) : group + "/" + std::string(name);
            const auto change = changes.find(key);
            // The order of the tests matters: a key is marked done only when its line takes the
            // value. A second line of the same name fails the insert and stays as it is, in step
            // with the parser, which reads the first.
            if (equals != std::string_view::npos && change != changes.end() &&
                done.insert(key).second) {
                // The name keeps the file's spelling, while blanks around '=' go. `name` is a view
                // into this very line, so the new text is built before it replaces the old.
                lines[at] = std::string(name) + "=" + change->second;
            }
        }
        // A group opened again further down moves its end there, so new names go into its last
        // part.
        groupEnds.insert_or_assign(group, at);
    }
    // New names, each after its group's last line; later groups' lines move down as
    // they go in, so from the end of the file up.
    std::map<std::size_t, std::vector<std::string>, std::greater<>> inserts;
    std::vector<std::string> appended;
    std::string appendedGroup;
    for (const auto& [key, value] : changes) {
        if (done.contains(key)) {
            continue;
        }
        const std::size_t slash = key.find('/');
        const std::string keyGroup =
            slash == std::string::npos ? std::string() : key.substr(0, slash);
        const std::string line = key.substr(slash + 1) + "=" + value;
        if (const auto end = groupEnds.find(keyGroup); end != groupEnds.end()) {
            inserts[end->second].push_back(line);
            continue;
        }
        // Neither less than the other means the same group, whatever the case of its letters; the
        // header is then already in.
        if (appended.empty() || CaseBlindLess()(appendedGroup, keyGroup) ||
            CaseBlindLess()(keyGroup, appendedGroup)) {
            // A blank line sets a new group off, unless the file is empty or already ends with
            // one. "[Settings]", "Pause=1" with a new "Cure/Key" becomes "[Settings]", "Pause=1",
            // "", "[Cure]", "Key=F1".
            if (!appended.empty() || (!lines.empty() && !Trimmed(lines.back()).empty())) {
                appended.emplace_back();
            }
            appended.push_back("[" + keyGroup + "]");
            appendedGroup = keyGroup;
        }
        appended.push_back(line);
    }
    for (const auto& [after, added] : inserts) {
        lines.insert(lines.begin() + static_cast<std::ptrdiff_t>(after) + 1, added.begin(),
                     added.end());
    }
    lines.insert(lines.end(), appended.begin(), appended.end());
    std::string updated;
    for (const std::string& line : lines) {
        // The last line gets its end too, even if the file had none there.
        updated.append(line).append(lineEnd);
    }
    return updated;
}

SettingsValues::SettingsValues(SettingsMap values) : values_(std::move(values)) {}

std::optional<std::string> SettingsValues::Read(const std::string& key) const {
    const auto found = values_.find(key);
    // A key that is missing gives nullopt; one stored with no text gives an empty string, and
    // callers can tell the two apart.
    return found == values_.end() ? std::nullopt : std::optional(found->second);
}

void SettingsValues::Write(const std::string& key, const std::string& text) {
    // Replaces the value of a key already there, which emplace would not; the key keeps the
    // spelling it was first stored with.
    values_.insert_or_assign(key, text);
}

} // namespace trainer
