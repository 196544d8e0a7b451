#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Cross-builds for Windows (scripts/build-windows.sh), then runs every Windows test
# program under Wine through ctest's `windows` preset, which starts each one with
# Wine as its emulator. Extra arguments go to ctest, e.g. `-R trainer`.
#
# Wine keeps its state in a private prefix, build/windows/wine-prefix, created on the
# first run only (about half a minute) and reused after that. Test programs need no
# display. A test program is registered with add_test_program() (cmake/TestPrograms.cmake)
# and runs here with no change to this script.
set -euo pipefail
cd "$(dirname "$0")/.."

bash scripts/build-windows.sh

# The same settings as the `windows` test preset, for the prefix's creation.
export WINEPREFIX="$PWD/build/windows/wine-prefix"
export WINEDEBUG=-all
# No Mono or Gecko: nothing here needs them, and their installers would ask.
export WINEDLLOVERRIDES="mscoree,mshtml="

ready="$WINEPREFIX.ready"
if [[ ! -f $ready ]]; then
    echo "Creating the Wine prefix $WINEPREFIX"
    rm -rf "$WINEPREFIX"
    env -u DISPLAY wineboot --init
    wineserver --wait
    touch "$ready"
fi

# Ends whatever a failed or hung test left running in this prefix, and Wine's server.
trap 'wineserver --kill 2>/dev/null || true' EXIT
ctest --preset windows "$@"
