#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Installs, from Debian's or Ubuntu's packages, whatever the build, the program and
# the tests need and the machine lacks. Safe to run again: it only asks apt for
# packages that are not installed yet. `install-deps.sh windows` installs instead what
# the Windows cross-build and its tests under Wine need.
set -euo pipefail

packages=(
    # build
    g++ cmake ninja-build pkg-config
    qt6-base-dev qt6-base-dev-tools libgl-dev libx11-dev libfontconfig-dev libxcb1-dev
    libgtest-dev libgmock-dev
    # the format check (scripts/check-format.sh)
    clang-format
    # Qt's own Russian texts, which the program loads (its file dialog)
    qt6-translations-l10n
    # fonts with Cyrillic: without any font Qt draws text as nothing
    fonts-dejavu-core fonts-liberation2
    # the desktop the end-to-end tests drive
    xvfb xauth openbox xdotool xclip x11-utils x11-xserver-utils wmctrl imagemagick python3
    # a Wayland session beside it: a headless compositor and Qt's Wayland plugin
    weston qt6-wayland
    # the Debian package and its checks (CPack's DEB generator needs file and dpkg-shlibdeps)
    dpkg-dev file desktop-file-utils
    # the Russian locale the end-to-end tests run the program in (decimal comma)
    locales
)

windows_packages=(
    cmake ninja-build
    # the tool that draws the program's icon runs on the build machine
    g++ zlib1g-dev
    # the posix thread model: std::thread and std::mutex work
    g++-mingw-w64-x86-64-posix
    # GoogleTest's sources, built with the tests for Windows
    googletest
    # runs the Windows programs
    wine wine64
    # the desktop the Windows program's end-to-end tests drive, and the Russian locale
    # Wine takes its Windows-1251 code page from
    xvfb openbox xdotool xclip x11-utils x11-xserver-utils wmctrl imagemagick python3 locales
)

if [[ ${1:-} == windows ]]; then
    packages=("${windows_packages[@]}")
fi

sudo=()
if ((EUID != 0)); then
    sudo=(sudo)
fi

# The players' desktops are Russian: the end-to-end tests run both programs in this
# locale, which Debian ships but does not generate.
ensure_russian_locale() {
    if locale -a 2>/dev/null | grep -qix 'ru_RU\.utf-\?8'; then
        return
    fi
    echo "Generating the ru_RU.UTF-8 locale"
    "${sudo[@]}" sed -i 's/^# *\(ru_RU\.UTF-8 UTF-8\)/\1/' /etc/locale.gen
    "${sudo[@]}" locale-gen >/dev/null
}

missing=()
for pkg in "${packages[@]}"; do
    status=$(dpkg-query -W -f='${Status}' "$pkg" 2>/dev/null || true)
    [[ $status == "install ok installed" ]] || missing+=("$pkg")
done

if ((${#missing[@]} == 0)); then
    ensure_russian_locale
    exit 0
fi

echo "Installing: ${missing[*]}"
"${sudo[@]}" apt-get update -qq
DEBIAN_FRONTEND=noninteractive "${sudo[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
ensure_russian_locale
