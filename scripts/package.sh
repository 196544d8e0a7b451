#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Builds the Debian package of the program into build/package/: installs what is
# missing, builds the program and its icons, and lets CPack install them under /usr
# and find the package's dependencies from the binary (dpkg-shlibdeps).
set -euo pipefail
cd "$(dirname "$0")/.."

bash scripts/install-deps.sh
cmake --preset default >/dev/null
cmake --build --preset default --target cure-trainer icons
cpack --config build/default/CPackConfig.cmake -B build/package
