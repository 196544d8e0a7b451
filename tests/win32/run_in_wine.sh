#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# run_in_wine.sh PROGRAM.exe [ARGUMENTS...]
# Runs a Windows test program under Wine and passes on its output and exit code. A
# program that ends before GoogleTest's closing summary (Wine could not start it, it
# crashed, or something killed it) would otherwise leave ctest with an exit code and no
# word of why: then this says how it ended, what Wine itself said, and the last lines
# the program wrote.
set -uo pipefail

output=$(mktemp)
trap 'rm -f "$output"' EXIT
# One stream, in the order written, kept for the summary below.
wine "$@" 2>&1 | tee "$output"
status=${PIPESTATUS[0]}

# GoogleTest closes every run it finishes with "[  PASSED  ]" or "[  FAILED  ]"; a run
# ended as skipped (cmake/TestPrograms.cmake) passes through its summary too.
if grep -q -E '^\[  (PASSED|FAILED)  \]' "$output"; then
    exit "$status"
fi

if ((status > 128)); then
    how="was killed by signal $((status - 128)) ($(kill -l $((status - 128)) 2>/dev/null || echo '?'))"
elif ((status == 0)); then
    how="ended with exit code 0"
else
    # Wine passes on the low byte of the Windows exit code: 5 after an access
    # violation (0xC0000005) that its debugger ended, 53 (0xC0000135) when a DLL
    # is missing.
    how="ended with exit code $status"
fi
{
    echo "run_in_wine.sh: $(basename "$1") $how before GoogleTest's summary."
    said=$(grep -E '^(wine|winedbg|err|Unhandled exception|Backtrace)|:err:' "$output" || true)
    echo "What Wine said: ${said:-nothing (WINEDEBUG=${WINEDEBUG-unset})}"
    echo "The last lines of its output:"
    tail -n 20 "$output" | sed 's/^/    /'
} >&2
# A program that ended quietly with 0 has still not run its cases.
exit $((status == 0 ? 1 : status))
