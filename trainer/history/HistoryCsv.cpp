// SPDX-License-Identifier: MIT
#include "HistoryCsv.h"

#include "HistoryTexts.h"

namespace trainer::history {

namespace {

// Builds the whole table in one string, a row for each event in the order given. The numbers come
// from the position in the list, not from the event, so passing only part of a run would number it
// from 1 again.
constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
constexpr std::string_view kLineEnd = "\r\n";

std::string_view EventName(EventKind kind) {
    switch (kind) {
    case EventKind::Removed:
        return texts::kCsvRemoved;
    case EventKind::TooEarly:
        return texts::kCsvTooEarly;
    case EventKind::NotRemoved:
        return texts::kCsvNotRemoved;
    }
    return {};
}

std::string Seconds(std::uint32_t ms) {
    std::string fraction = std::to_string(ms % 1000);
    // The remainder has one to three digits, so the padding count cannot go below zero. 12045 ms
    // gives "45", padded to "045", and so "12,045".
    fraction.insert(0, 3 - fraction.size(), '0');
    return std::to_string(ms / 1000) + "," + fraction;
}

} // namespace

std::string HistoryCsv(const std::vector<Event>& events) {
    std::string csv(kByteOrderMark);
    csv += texts::kCsvHeader;
    csv += kLineEnd;
    std::size_t number = 0;
    for (const Event& event : events) {
        csv += std::to_string(++number);
        csv += ';';
        csv += Seconds(event.sinceStartMs);
        csv += ';';
        csv += EventName(event.kind);
        csv += ';';
        // An early cure still awaiting its landing and a landing not removed match neither branch,
        // which leaves the last field empty rather than 0.
        if (event.kind == EventKind::Removed) {
            csv += std::to_string(event.delayMs);
        } else if (event.earlyByMs) {
            // An ASCII minus: a spreadsheet reads it as a number, a typographic one as text.
            csv += '-';
            csv += std::to_string(*event.earlyByMs);
        }
        csv += kLineEnd;
    }
    return csv;
}

} // namespace trainer::history
