// SPDX-License-Identifier: MIT
#include "trainer/memory/StoredValueRules.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>

namespace trainer {

namespace {

// X11 keeps window positions and sizes in 16 bits; no desktop reaches further.
constexpr int kMaxCoordinate = 32767;
// Counted in bytes of the stored text, before FallbackNotice escapes them.
constexpr std::size_t kMaxShownText = 40;
constexpr char kDecimalPoint = '.';

// ASCII digits whatever the locale, and any char may be passed, negative ones too.
bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

// Digits, optionally a point and more digits: what the file holds when this program
// wrote it. Signs, exponents, "inf" and "nan" are refused before any conversion.
bool IsPlainDecimal(std::string_view text) {
    // Without a point, `whole` is all of the text and "0" stands for the fraction, so "5" passes.
    // "5." and ".5" each have an empty side and fail, and "1.2.3" fails on the second point.
    const std::size_t point = text.find(kDecimalPoint);
    const std::string_view whole = text.substr(0, point);
    const std::string_view fraction =
        point == std::string_view::npos ? std::string_view("0") : text.substr(point + 1);
    return !whole.empty() && !fraction.empty() && std::ranges::all_of(whole, IsDigit) &&
           std::ranges::all_of(fraction, IsDigit);
}

// The file is the program's own, not the user's locale: always a point, whatever the
// C library's locale says (a Russian desktop's would make it a comma).
std::string Number(double value, int decimals) {
    char buffer[32];
    const auto [end, error] =
        std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed, decimals);
    // A number too long for the buffer comes back as an empty string, not a shortened one.
    return error == std::errc() ? std::string(buffer, end) : std::string();
}

std::string RangeText(const SettingRule& rule) {
    return Number(rule.Min, rule.Decimals) + " to " + Number(rule.Max, rule.Decimals);
}

// No value and a reason; the checks that pass return a value and an empty reason.
template <typename T> Checked<T> Refused(std::string problem) {
    return {std::nullopt, std::move(problem)};
}

std::optional<long long> ParseWhole(std::string_view text) {
    long long value = 0;
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, value);
    // The empty test comes before front(), which an empty view does not allow. `stop != end`
    // refuses a number with something after it, such as "12px", and a number too large for long
    // long ends here as well.
    if (text.empty() || error != std::errc() || stop != end || text.front() == '+') {
        return std::nullopt;
    }
    return value;
}

} // namespace

// Tests in turn the shape, the range and the step, and gives the first that fails as the reason.
// The rule's Step must not be zero, as it is divided by.
Checked<double> CheckStoredSetting(const SettingRule& rule, std::string_view stored) {
    // Earlier versions wrote the locale's decimal comma; such a file is still the user's.
    std::string text(stored);
    // Both marks become a point, so "1,5" reads as 1.5, while "1,234.5" ends up with two points
    // and is refused.
    std::ranges::replace(text, ',', kDecimalPoint);
    double value = 0;
    const char* end = text.data() + text.size();
    // Text of the wrong shape is not converted at all; the made-up result carries an error, so the
    // test below refuses it.
    const auto [stop, error] =
        IsPlainDecimal(text) ? std::from_chars(text.data(), end, value, std::chars_format::fixed)
                             : std::from_chars_result{text.data(), std::errc::invalid_argument};
    // Digits past any double are out of range however far the conversion got.
    const bool tooLarge = error == std::errc::result_out_of_range;
    if (!tooLarge && (stop != end || error != std::errc())) {
        return Refused<double>("not a plain decimal number");
    }
    // tooLarge comes first because a failed conversion leaves value at 0, which may well lie in
    // the range.
    if (tooLarge || value < rule.Min || value > rule.Max) {
        return Refused<double>("out of range " + RangeText(rule));
    }
    // Steps are counted from Min, not from zero: with Min 0.5 and Step 0.25, 1.25 is 3 steps and
    // passes, 1.3 is 3.2 and does not. The tolerance is for decimals a double cannot hold exactly:
    // 0.3 / 0.1 comes out just under 3.
    const double steps = (value - rule.Min) / rule.Step;
    if (std::abs(steps - std::round(steps)) > 1e-6) {
        return Refused<double>("not on the step of " + Number(rule.Step, rule.Decimals));
    }
    // Drops what the tolerance let through, so the value is the nearest one with the rule's
    // decimals: with one decimal, 0.30000001 becomes 0.3.
    const double scale = std::pow(10.0, rule.Decimals);
    return {std::round(value * scale) / scale, {}};
}

std::string FormatStoredSetting(const SettingRule& rule, double value) {
    // The decimals are fixed, so equal values give equal text: with two decimals, 1.5 is "1.50".
    return Number(value, rule.Decimals);
}

Checked<int> CheckStoredCoordinate(std::string_view text) {
    const std::optional<long long> value = ParseWhole(text);
    if (!value) {
        return Refused<int>("not a whole number");
    }
    // Compared while still a long long, so the cast to int below cannot lose anything. Negative
    // places are allowed: a screen may lie left of or above the origin.
    if (*value < -kMaxCoordinate || *value > kMaxCoordinate) {
        return Refused<int>("beyond any desktop");
    }
    return {static_cast<int>(*value), {}};
}

Checked<bool> CheckStoredSwitch(std::string_view text) {
    // Exactly one character: "true", "01" and an empty value are refused.
    if (text == "1" || text == "0") {
        return {text == "1", {}};
    }
    return Refused<bool>("neither 1 nor 0");
}

// Judges the text alone; whether the folder exists is not asked here.
Checked<std::string> CheckStoredFolder(std::string_view text) {
    // Linux's PATH_MAX; a longer path opens on no system.
    constexpr std::size_t kLongestPath = 4096;
    const auto isDriveRoot = [](std::string_view path) {
        // The size test guards the three indexes. "C:" and "C:games" are refused, since without a
        // slash they depend on the drive's current folder.
        return path.size() >= 3 &&
               ((path[0] >= 'A' && path[0] <= 'Z') || (path[0] >= 'a' && path[0] <= 'z')) &&
               path[1] == ':' && (path[2] == '\\' || path[2] == '/');
    };
    // Two backslashes begin a network path.
    const bool absolute = text.starts_with('/') || text.starts_with("\\\\") || isDriveRoot(text);
    if (!absolute) {
        return Refused<std::string>("not an absolute path");
    }
    if (text.size() > kLongestPath) {
        return Refused<std::string>("longer than " + std::to_string(kLongestPath) + " bytes");
    }
    // The cast keeps UTF-8 letters, whose bytes are 0x80 and up, from counting as control
    // characters.
    const auto control = [](char c) { return static_cast<unsigned char>(c) < 0x20 || c == 0x7f; };
    if (std::ranges::any_of(text, control)) {
        return Refused<std::string>("holds a control character");
    }
    // ParseSettingsText trims a value's ends, so such a path would come back from the file as
    // another one.
    if (text.ends_with(' ') || text.ends_with('\t')) {
        return Refused<std::string>("ends with a blank");
    }
    return {std::string(text), {}};
}

Checked<input::KeyChord> CheckStoredCureKey(std::string_view text) {
    // An empty value is an answer, not a fault: it gives a default KeyChord, where an unknown name
    // gives no value at all.
    if (text.empty()) {
        return {input::KeyChord{}, {}};
    }
    if (const std::optional<input::KeyChord> chord = input::ParseKeyName(text)) {
        return {*chord, {}};
    }
    return Refused<input::KeyChord>("not a key the cure can be bound to");
}

Checked<int> CheckStoredExtent(std::string_view text, int minimum, int maximum) {
    const std::optional<long long> value = ParseWhole(text);
    if (!value) {
        return Refused<int>("not a whole number");
    }
    // Both bounds are allowed values, and since they are ints the cast below is exact.
    if (*value < minimum || *value > maximum) {
        return Refused<int>("out of range " + std::to_string(minimum) + " to " +
                            std::to_string(maximum));
    }
    return {static_cast<int>(*value), {}};
}

std::string ProblemWithGrabArea(const PixelRect& grabArea, std::span<const PixelRect> screens) {
    // An area smaller than the hold has to be in view in full; a larger one needs just the hold's
    // size.
    const int wantedWidth = std::min(grabArea.Width, kGrabHoldPixels);
    const int wantedHeight = std::min(grabArea.Height, kGrabHoldPixels);
    // One screen must show enough by itself: pieces on two screens are not added up. With no
    // screens the answer is the problem text.
    const bool held = std::ranges::any_of(screens, [&](const PixelRect& screen) {
        const PixelRect onScreen = Intersection(grabArea, screen);
        // Without this, an area of no width would want 0 pixels and pass on a screen it does not
        // touch.
        return onScreen.Width >= wantedWidth && onScreen.Height >= wantedHeight &&
               onScreen.Width > 0;
    });
    return held ? std::string() : std::string("the window could not be grabbed on any screen");
}

std::string FallbackNotice(std::string_view file, std::string_view key, std::string_view stored,
                           std::string_view problem, std::string_view used) {
    std::string shown;
    for (const char c : stored.substr(0, kMaxShownText)) {
        const auto byte = static_cast<unsigned char>(c);
        // Keeps the notice on one line and its quotes unambiguous: a line feed shows as \x0a and a
        // quote as \x22. The backslash is escaped too, so stored text cannot look like an escape.
        // Other bytes, UTF-8 included, go through as they are.
        if (byte < 0x20 || byte == 0x7f || c == '"' || c == '\\') {
            // An escape takes four characters and the closing zero, so eight bytes are enough.
            char escaped[8];
            std::snprintf(escaped, sizeof escaped, "\\x%02x", byte);
            shown += escaped;
        } else {
            shown += c;
        }
    }
    if (stored.size() > kMaxShownText) {
        shown += "...";
    }
    // The parts join as: path: Settings/Pause="abc": not a plain decimal number; using 1.5
    std::string line(file);
    line.append(": ").append(key).append("=\"").append(shown).append("\": ");
    line.append(problem).append("; using ").append(used);
    return line;
}

} // namespace trainer
