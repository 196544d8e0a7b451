# SPDX-License-Identifier: MIT
"""The display scaling the suite runs the program at, and its design pixels scaled.

CURE_TRAINER_E2E_DPI names it (96, 100 %, when unset); only the Windows program under
Wine is run scaled (its LogPixels). The program scales its design pixels by DPI / 96,
rounded to the nearest pixel with halves up, each coordinate on its own; the suite's
expectations and its screen are scaled the same way.
"""

import os

from xtools import Rect

DPI = int(os.environ.get("CURE_TRAINER_E2E_DPI", "96"))


def scaled(pixels):
    return (pixels * DPI * 2 + 96) // (96 * 2)


def scaled_rect(x, y, width, height):
    return Rect(scaled(x), scaled(y), scaled(width), scaled(height))


def scaled_point(x, y):
    return (scaled(x), scaled(y))
