// SPDX-License-Identifier: MIT
#pragma once

// The program's icon: the lowest icon identifier, the one Explorer shows for the file.
#define CURE_TRAINER_ICON 1
