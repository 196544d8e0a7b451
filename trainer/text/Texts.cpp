// SPDX-License-Identifier: MIT
#include "trainer/text/Texts.h"

namespace trainer {

// The line end is added inside the loop, so even an empty line yields CR LF.
std::string JoinLines(const std::vector<std::string>& lines) {
    std::string text;
    for (const std::string& line : lines) {
        text += line;
        text += "\r\n";
    }
    return text;
}

} // namespace trainer
