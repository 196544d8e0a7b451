// SPDX-License-Identifier: MIT
#pragma once

#include "qt/CastBarWindow.h"
#include "trainer/Design.h"

// The mob's cast bar (pbMobCast), floating above other windows.
class MobBarWindow final : public CastBarWindow { // TfMobProgressBar
public:
    MobBarWindow(WindowSystem& windowSystem, trainer::CastBar& model)
        : CastBarWindow(windowSystem, model,
                        {trainer::design::kMobBarPlace.X, trainer::design::kMobBarPlace.Y},
                        {trainer::design::kMobBarSize.Width, trainer::design::kMobBarSize.Height},
                        "mobBar") {}
};
