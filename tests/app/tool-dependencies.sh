#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-2.0-or-later
# What the set-up commands ask apt for on a machine that lacks every package:
# tools/run-panel what building and running the panel needs and no test tool,
# .ci/run (tools/run-tests) every test tool as well. apt-get, sudo and
# dpkg-query are stand-ins that record what they are asked, and the stand-in
# cmake ends each command once its packages are asked for, so nothing is
# installed or built.
# Usage: tool-dependencies.sh <source folder> <work folder>
set -euo pipefail

fail() {
    echo "FAIL: $*" >&2
    exit 1
}

source=$1
work=$2
rm -rf "$work"
mkdir -p "$work/bin"
log=$work/asked.txt

stand_in() {
    printf '#!/bin/sh\n%s\n' "$2" >"$work/bin/$1"
    chmod +x "$work/bin/$1"
}
# No package is installed, or every one is: $work/installed says which.
stand_in dpkg-query "[ -e '$work/installed' ] && echo 'install ok installed'"
stand_in apt-get "echo \"apt-get \$*\" >>'$log'"
stand_in sudo 'exec "$@"'
# The command's first step past its packages: it ends there.
stand_in cmake "echo \"cmake \$*\" >>'$log'; exit 75"

# The packages that a command asks apt to install, one a line, sorted.
asked() {
    rm -f "$log"
    local status=0
    PATH=$work/bin:$PATH TARVENDOQUIL_RUN_TESTS_LOCKED=1 "$@" >"$work/out.txt" 2>&1 || status=$?
    [ "$status" -eq 75 ] || fail "$* ended with status $status before its build: $(cat "$work/out.txt")"
    grep -q '^cmake ' "$log" || fail "$* did not go on to build"
    sed -n 's/^apt-get install -y -qq --no-install-recommends //p' "$log" | tr ' ' '\n' | sed '/^$/d' | sort -u
}

# What building and running the panel needs; what only the tests need.
panel_needs=(g++ cmake make pkg-config qt6-base-dev qt6-base-dev-tools qt6-tools-dev qt6-l10n-tools libasound2-dev
    fonts-dejavu-core fonts-dejavu-extra)
test_tools=(lintian xvfb openbox xdotool x11-utils xclip libbenchmark-dev libxcb-record0-dev at-spi2-core dbus-daemon
    libglib2.0-bin appstream desktop-file-utils groff-base alsa-utils qt6-svg-dev)
package_tools=(dpkg-dev file)

panel=$(asked "$source/tools/run-panel")
for p in "${panel_needs[@]}"; do
    grep -qx -- "$p" <<<"$panel" || fail "tools/run-panel does not ask for $p: $panel"
done
for p in "${test_tools[@]}" "${package_tools[@]}"; do
    ! grep -qx -- "$p" <<<"$panel" || fail "tools/run-panel asks for $p, which only the tests need"
done
grep -q '^apt-get update' "$log" || fail "tools/run-panel installs without apt-get update"

# CI installs all of it.
ci=$(asked "$source/.ci/run")
for p in "${panel_needs[@]}" "${test_tools[@]}" "${package_tools[@]}"; do
    grep -qx -- "$p" <<<"$ci" || fail ".ci/run does not ask for $p: $ci"
done
# What the panel needs is part of what the tests need, whatever it holds.
missing_in_ci=$(comm -23 <(echo "$panel") <(echo "$ci"))
[ -z "$missing_in_ci" ] || fail ".ci/run does not ask for what tools/run-panel asks for: $missing_in_ci"

# Building the package, as the README's Installing section does it.
rm -f "$log"
PATH=$work/bin:$PATH "$source/tools/install-deps.sh" package >/dev/null
package=$(sed -n 's/^apt-get install -y -qq --no-install-recommends //p' "$log" | tr ' ' '\n' | sed '/^$/d' | sort -u)
[ "$(comm -23 <(echo "$panel") <(echo "$package"))" = "" ] || fail "the package's set lacks what the panel needs: $package"
for p in "${package_tools[@]}"; do
    grep -qx -- "$p" <<<"$package" || fail "the package's set does not ask for $p: $package"
done
for p in "${test_tools[@]}"; do
    ! grep -qx -- "$p" <<<"$package" || fail "the package's set asks for $p, which only the tests need"
done

# Nothing missing: apt is not asked at all. An unknown set is refused.
touch "$work/installed"
rm -f "$log"
PATH=$work/bin:$PATH "$source/tools/install-deps.sh" tests || fail "install-deps.sh failed with every package installed"
[ ! -e "$log" ] || fail "apt was asked with every package installed: $(cat "$log")"
status=0
PATH=$work/bin:$PATH "$source/tools/install-deps.sh" everything 2>/dev/null || status=$?
[ "$status" -eq 2 ] || fail "install-deps.sh took an unknown set (status $status)"
echo PASS
