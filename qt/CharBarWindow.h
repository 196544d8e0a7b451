// SPDX-License-Identifier: MIT
#pragma once

#include "qt/CastBarWindow.h"

// The character's cast bar (pbCharCast), floating above other windows.
class CharBarWindow final : public CastBarWindow { // TfCharProgressBar
public:
    CharBarWindow() : CastBarWindow({497, 593}, {234, 25}, "charBar") {}
};
