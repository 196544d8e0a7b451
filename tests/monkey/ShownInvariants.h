// SPDX-License-Identifier: MIT
#pragma once

#include "qt/Program.h"
#include "support/ProgramControls.h"

#include <string>
#include <vector>

// What must hold of what the four windows show at any moment, whatever the user did:
// the settings valid and shown as they are, the statistics list sound, the result
// label one of its captions, the bars within their range, the reset and cure buttons'
// states following the repeat box and the lockout, and every window still open.
void CheckShownInvariants(Program& program, const ProgramControls& controls,
                          std::vector<std::string>& problems);
