#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-2.0-or-later
# Installs the Debian 12 packages that one set of tasks needs, and only those
# that are missing:
#   tools/install-deps.sh panel     building and running the panel (tools/run-panel)
#   tools/install-deps.sh package   that, and building its Debian package (cpack -G DEB)
#   tools/install-deps.sh tests     that, and building and running every test and benchmark (tools/run-tests, CI);
#                                   also what it installs when no set is named
set -euo pipefail

panel=(
    cmake g++ make pkg-config
    qt6-base-dev qt6-base-dev-tools
    qt6-l10n-tools qt6-tools-dev  # lupdate and lrelease, and their CMake functions, for the window's translations
    qt6-translations-l10n  # Qt's own translations of its standard buttons, in the window's language
    libasound2-dev
    fonts-dejavu-core fonts-dejavu-extra  # the window's faces
)
package=(
    dpkg-dev file  # the Debian package's library dependencies
)
tests=(
    qt6-svg-dev  # the launcher icons' test and tools/render-icons; neither the build nor the program uses it
    libbenchmark-dev libxcb1-dev libxcb-record0-dev  # the benchmarks
    xvfb openbox xdotool x11-utils xclip  # the real-window sessions
    desktop-file-utils appstream groff-base  # the checks of the desktop entry, the AppStream entry, the manual page
    lintian  # the Debian package's check
    alsa-utils  # amixer, the ALSA client that checks the panel over ALSA
    dbus-daemon at-spi2-core libglib2.0-bin  # a session and an accessibility bus, gdbus: what a screen reader reads
    locales libc-l10n  # localedef and the C library's own translations: error texts stay English in a German session
)

case "${1:-tests}" in
panel) packages=("${panel[@]}") ;;
package) packages=("${panel[@]}" "${package[@]}") ;;
tests) packages=("${panel[@]}" "${package[@]}" "${tests[@]}") ;;
*)
    echo "usage: $0 [panel|package|tests]" >&2
    exit 2
    ;;
esac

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
