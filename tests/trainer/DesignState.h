// SPDX-License-Identifier: MIT
#pragma once

#include "trainer/Design.h"
#include "trainer/Settings.h"
#include "trainer/memory/RememberedState.h"

namespace trainer {

// The settings and window places a first run opens with; the sizes are outer ones, a
// frame included. The history window has none until the user gives it one, nor the
// history's save folder before the first save.
inline const RememberedState kDesignState{
    static_cast<int>(kPauseRule.Default),
    kMobCastRule.Default,
    kCharCastRule.Default,
    kReuseRule.Default,
    {design::kMainWindowPlace.X, design::kMainWindowPlace.Y, 588, 280},
    {design::kMobBarPlace.X, design::kMobBarPlace.Y, 236, 24},
    {design::kCharBarPlace.X, design::kCharBarPlace.Y, 234, 25},
    {design::kCureButtonPlace.X, design::kCureButtonPlace.Y, 87, 41},
    std::nullopt,
    std::nullopt,
    {},
    std::nullopt};

} // namespace trainer
