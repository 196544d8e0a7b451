// SPDX-License-Identifier: MIT
#include "trainer/text/ExceptionMessage.h"

namespace trainer {

std::string MessageWithFullStop(std::string_view message) {
    std::string shown(message);
    // Every byte of a character beyond ASCII is 0x80 or more in UTF-8, so the last
    // byte alone tells whether the last character comes after the full stop.
    if (!shown.empty() && static_cast<unsigned char>(shown.back()) > '.') {
        shown += '.';
    }
    return shown;
}

} // namespace trainer
