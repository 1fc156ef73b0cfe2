#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-2.0-or-later
# Installs the Debian 12 packages that building, running and testing need,
# and only those that are missing.
set -euo pipefail

packages=(
    cmake g++ make pkg-config
    qt6-base-dev qt6-base-dev-tools
    qt6-svg-dev  # renders the launcher icons at build time; the program does not link it
    qt6-l10n-tools qt6-tools-dev  # lupdate and lrelease, and their CMake functions, for the window's translations
    qt6-translations-l10n  # Qt's own translations of its standard buttons, for the window's tests in other languages
    libasound2-dev
    libbenchmark-dev libxcb1-dev libxcb-record0-dev
    fonts-dejavu-core fonts-dejavu-extra
    xvfb openbox xdotool x11-utils xclip
    desktop-file-utils appstream groff-base  # the checks of the desktop entry, the AppStream entry, the manual page
    dpkg-dev file  # the Debian package's library dependencies
    lintian  # the Debian package's check
    alsa-utils  # amixer, the ALSA client that checks the panel over ALSA
    dbus-daemon at-spi2-core libglib2.0-bin  # a session and an accessibility bus, gdbus: what a screen reader reads
)

missing=()
for p in "${packages[@]}"; do
    if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
        missing+=("$p")
    fi
done
[ ${#missing[@]} -eq 0 ] && exit 0

sudo=()
[ "$(id -u)" -eq 0 ] || sudo=(sudo)
export DEBIAN_FRONTEND=noninteractive
"${sudo[@]}" apt-get update -qq
"${sudo[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
