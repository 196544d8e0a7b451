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
here=$(dirname "$0")

# Wine's reg writes its complaints to standard output: kept, and said when it fails,
# or the run would end with no word of why.
set_dpi() {
    local said status=0
    said=$(wine reg add 'HKCU\Control Panel\Desktop' /v LogPixels /t REG_DWORD /d "$1" /f 2>&1) ||
        status=$?
    if ((status != 0)); then
        echo "run_at_dpi.sh: Wine's reg could not set LogPixels to $1 (exit code $status): $said" >&2
        return "$status"
    fi
}
trap 'set_dpi 96' EXIT
set_dpi "$dpi"
CURE_TRAINER_EXPECTED_DPI=$dpi bash "$here/run_in_wine.sh" "$@"
