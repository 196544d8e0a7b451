// SPDX-License-Identifier: MIT
#pragma once

#include "qt/CastBarWindow.h"

// The mob's cast bar (pbMobCast), floating above other windows.
class MobBarWindow final : public CastBarWindow { // TfMobProgressBar
public:
    MobBarWindow() : CastBarWindow({498, 516}, {236, 24}, "mobBar") {}
};
