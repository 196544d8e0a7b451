#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# run_at_dpi.sh DPI PROGRAM.exe [ARGUMENTS...]
# Runs a Windows program under Wine with the screen's scaling at DPI (96 is 100 %,
# 144 is 150 %), Wine's LogPixels, which its display settings set as Windows' do, and
# puts 96 back afterwards whatever the outcome. The setting is the prefix's
# (WINEPREFIX), read by each program as it starts: no other program may run meanwhile.
# The program learns the DPI it was started at from CURE_TRAINER_EXPECTED_DPI.
set -euo pipefail
dpi=$1
shift

set_dpi() {
    wine reg add 'HKCU\Control Panel\Desktop' /v LogPixels /t REG_DWORD /d "$1" /f >/dev/null
}
trap 'set_dpi 96' EXIT
set_dpi "$dpi"
CURE_TRAINER_EXPECTED_DPI=$dpi wine "$@"
