// SPDX-License-Identifier: MIT
#pragma once

#include "qt/CastBarWindow.h"
#include "trainer/Design.h"

// The character's cast bar (pbCharCast), floating above other windows.
class CharBarWindow final : public CastBarWindow { // TfCharProgressBar
public:
    CharBarWindow(WindowSystem& windowSystem, trainer::CastBar& model)
        : CastBarWindow(windowSystem, model,
                        {trainer::design::kCharBarPlace.X, trainer::design::kCharBarPlace.Y},
                        {trainer::design::kCharBarSize.Width, trainer::design::kCharBarSize.Height},
                        "charBar") {}
};
