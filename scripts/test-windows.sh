#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Cross-builds for Windows (scripts/build-windows.sh), then runs every Windows test
# program under Wine through ctest's `windows` preset, which starts each one with
# Wine as its emulator. Extra arguments go to ctest, e.g. `-R trainer`.
#
# Wine keeps its state in a private prefix, build/windows/wine-prefix, created on the
# first run only (about half a minute) and reused after that. A test program is registered with add_test_program() (cmake/TestPrograms.cmake)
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

# A crash under Wine starts its debugger, which by default shows a dialog that nobody
# here sees: printed instead, the crash's backtrace lands in the test's output.
# With no display, and waited out: a Wine server left running from here would keep the
# desktop it made without one (1024 x 768) for the tests that follow.
env -u DISPLAY wine reg add 'HKCU\Software\Wine\WineDbg' /v ShowCrashDialog /t REG_DWORD /d 0 /f \
    >/dev/null
wineserver --wait

# Wine's ANSI code page follows the locale: the Windows program's end-to-end tests run
# it in Russian, as a Russian Windows runs it (Windows-1251).
if ! locale -a | grep -qix 'ru_RU.utf8'; then
    echo "Generating the ru_RU.UTF-8 locale"
    sudo=()
    if ((EUID != 0)); then
        sudo=(sudo)
    fi
    "${sudo[@]}" localedef -i ru_RU -f UTF-8 ru_RU.UTF-8
fi

# Ends whatever a failed or hung test left running in this prefix, and Wine's server.
trap 'wineserver --kill 2>/dev/null || true' EXIT
# The Windows frontend's tests make real windows, which Wine makes only on a display:
# a private one, as big as a common laptop's screen (the scaled layout's tests check
# that every window fits there at 150 %). The end-to-end suite starts its own desktop
# besides.
xvfb-run --auto-servernum --server-args="-screen 0 1366x768x24 -nolisten tcp" \
    ctest --preset windows "$@"
