#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Fails, listing them, when tracked C++ files (*.cpp, *.h) are not as Debian's
# clang-format writes them with the repository's .clang-format. Changes nothing:
# `clang-format -i <file>…` formats the files it names. Extra arguments limit the check
# to those paths, e.g. `scripts/check-format.sh trainer qt/MainWindow.cpp`.
set -euo pipefail
cd "$(dirname "$0")/.."

if ! command -v clang-format >/dev/null; then
    echo "check-format: clang-format is not installed (bash scripts/install-deps.sh installs it)" >&2
    exit 2
fi

files=()
while IFS= read -r -d '' file; do
    # A file deleted but not yet staged is still tracked; there is nothing to check.
    [[ -f $file ]] && files+=("$file")
done < <(git ls-files -z -- "${@:-.}" | grep -z -E '\.(cpp|h)$' || true)

if ((${#files[@]} == 0)); then
    echo "check-format: no tracked *.cpp or *.h files to check" >&2
    exit 2
fi

# clang-format goes on through every file and reports each place that differs as
# "<file>:<line>:<column>: error: code should be clang-formatted"; any other failure
# (a broken .clang-format, a file it cannot read) is reported as it stands.
report=$(mktemp)
trap 'rm -f "$report"' EXIT
status=0
printf '%s\0' "${files[@]}" | xargs -0 clang-format --style=file --dry-run -Werror \
    >/dev/null 2>"$report" || status=$?

mapfile -t unformatted < <(sed -n 's/^\(.*\):[0-9]*:[0-9]*: error: code should be clang-formatted.*/\1/p' \
    "$report" | sort -u)

if ((${#unformatted[@]} > 0)); then
    echo "check-format: ${#unformatted[@]} of ${#files[@]} files are not formatted" \
        "($(clang-format --version | sed 's/.*version \([^ ]*\).*/\1/')):" >&2
    printf '  %s\n' "${unformatted[@]}" >&2
    echo "Format them with: clang-format -i <file>…" >&2
    exit 1
fi
if ((status != 0)); then
    cat "$report" >&2
    echo "check-format: clang-format failed (exit code $status)" >&2
    exit 2
fi
echo "check-format: all ${#files[@]} files are formatted"
