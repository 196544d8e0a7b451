// SPDX-License-Identifier: MIT
#pragma once

#include "trainer/RememberedState.h"

namespace trainer {

// The settings and window places a first run opens with.
inline const RememberedState kDesignState{3,
                                          6.0,
                                          0.5,
                                          2.5,
                                          {759, 495, 588, 280},
                                          {498, 516, 236, 24},
                                          {497, 593, 234, 25},
                                          {588, 699, 87, 41}};

} // namespace trainer
