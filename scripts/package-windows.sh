#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Cross-builds the Windows program and packs it for players:
# build/package/cure-trainer-<version>-windows-x64.zip (the program, a read-me in
# Russian and English, the licence) and its SHA-256 beside it (.zip.sha256).
set -euo pipefail
cd "$(dirname "$0")/.."

bash scripts/build-windows.sh --target cure-trainer
version=$(sed -n 's/^CMAKE_PROJECT_VERSION:STATIC=//p' build/windows/CMakeCache.txt)
python3 packaging/windows/make_zip.py --program build/windows/win32/cure-trainer.exe \
    --version "$version" --out build/package
