// SPDX-License-Identifier: MIT
#pragma once

#include <cstdint>
#include <optional>

namespace trainer::history {

enum class EventKind { Removed, TooEarly, NotRemoved };

// One judgement of the run: a removal with its delay, a cure too early, or a landing no
// cure has removed. Its instant is the trainer's stamp, in ms since the program started:
// the cure's end for the first two, the landing for the last.
struct Event {
    EventKind kind;
    std::uint32_t sinceStartMs;
    std::uint32_t delayMs; // a removal's; 0 for the others
    // An early cure's distance before the landing it came early for, once that landing
    // has come (and no reset came between); until then, and for the others, none.
    std::optional<std::uint32_t> earlyByMs = std::nullopt;
};

} // namespace trainer::history
