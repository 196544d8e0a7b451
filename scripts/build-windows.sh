#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Installs what is missing and cross-builds the Windows programs and their tests with
# MinGW-w64 into build/windows (the `windows` preset). Extra arguments go to the
# build, e.g. `--target trainer_tests`.
set -euo pipefail
cd "$(dirname "$0")/.."

bash scripts/install-deps.sh windows
cmake --preset windows >/dev/null
cmake --build --preset windows "$@"
