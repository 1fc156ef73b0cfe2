#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-2.0-or-later
# The packager's flags win: a build given flags (CXXFLAGS, LDFLAGS or
# CMAKE_CXX_FLAGS) compiles and links with exactly those, and only a build given
# none gets a default build type and, in Release, the hardening defaults. Each
# case configures the project in a folder of its own and reads the compile
# commands and the program's link line that CMake wrote.
# Usage: build-flags.sh <source folder> <build folder>
set -euo pipefail

fail() {
    echo "FAIL: $*" >&2
    exit 1
}

source=$1
build=$2

# The flags that set optimisation, debugging information or hardening: those
# the packager chooses. Warnings, defines and include folders are the project's.
chosen_flags() {
    grep -oE -- '(^| )-(O[^ ]*|g[^ ]*|[DU]_FORTIFY_SOURCE[^ ]*|fstack-[^ ]*|fcf-protection[^ ]*|Wformat[^ ]*|Werror=format[^ ]*|Wl,-z,[^ ]*)' \
        | sed 's/^ //' | tr '\n' ' ' | sed 's/ $//'
}

# configure NAME [VARIABLE=VALUE...] -- [CMAKE ARGUMENT...]: the environment's
# CFLAGS, CXXFLAGS and LDFLAGS (and Debian's hardening options) are those given here only.
configure() {
    local name=$1 environment=()
    shift
    while [ "$1" != -- ]; do
        environment+=("$1")
        shift
    done
    shift
    rm -rf "${build:?}/$name"
    mkdir -p "$build"
    env -u CFLAGS -u CXXFLAGS -u CPPFLAGS -u LDFLAGS -u DEB_BUILD_MAINT_OPTIONS "${environment[@]}" \
        cmake -S "$source" -B "$build/$name" -G "Unix Makefiles" -DCMAKE_EXPORT_COMPILE_COMMANDS=ON -DBUILD_TESTING=OFF \
        -DTARVENDOQUIL_BUILD_BENCH=OFF "$@" >"$build/$name.log" 2>&1 || fail "$name: configuring failed: $(cat "$build/$name.log")"
    commands=$build/$name/compile_commands.json
    link=$build/$name/app/CMakeFiles/tarvendoquil.dir/link.txt
    [ -s "$commands" ] && [ -s "$link" ] || fail "$name: no compile commands or link line"
}

# Every compile command of the project's own sources has exactly these chosen flags.
expect_compile() {
    local name=$1 expected=$2 count=0 command got
    while read -r command; do
        got=$(chosen_flags <<<"$command")
        [ "$got" = "$expected" ] || fail "$name: a compile command has \"$got\", not \"$expected\": $command"
        count=$((count + 1))
    done < <(sed -n 's/^ *"command": "\(.*\)",\{0,1\}$/\1/p' "$commands")
    [ "$count" -gt 10 ] || fail "$name: only $count compile commands in $commands"
}

# The program's link line has exactly these chosen flags.
expect_link() {
    local name=$1 expected=$2 got
    got=$(chosen_flags <"$link")
    [ "$got" = "$expected" ] || fail "$name: the program links with \"$got\", not \"$expected\": $(cat "$link")"
}

configure cxxflags CXXFLAGS='-O1 -D_FORTIFY_SOURCE=3' --
expect_compile cxxflags '-O1 -D_FORTIFY_SOURCE=3'
expect_link cxxflags '-O1 -D_FORTIFY_SOURCE=3'

configure cmake-cxx-flags -- -DCMAKE_CXX_FLAGS='-O1 -D_FORTIFY_SOURCE=3' -DCMAKE_BUILD_TYPE=None
expect_compile cmake-cxx-flags '-O1 -D_FORTIFY_SOURCE=3'

# dpkg-buildflags' set, as a Debian package build passes it (CPPFLAGS within CXXFLAGS, since CMake reads no CPPFLAGS).
configure debian CXXFLAGS='-g -O2 -fstack-protector-strong -Wformat -Werror=format-security -Wdate-time -D_FORTIFY_SOURCE=3' \
    LDFLAGS='-Wl,-z,relro' -- -DCMAKE_BUILD_TYPE=None
expect_compile debian '-g -O2 -fstack-protector-strong -Wformat -Werror=format-security -D_FORTIFY_SOURCE=3'
expect_link debian '-g -O2 -fstack-protector-strong -Wformat -Werror=format-security -D_FORTIFY_SOURCE=3 -Wl,-z,relro'

# Linker flags alone are given flags too: no default build type, no hardening of ours.
configure ldflags LDFLAGS='-Wl,-z,relro' -- -DCMAKE_BUILD_TYPE=Release
expect_compile ldflags '-O3'
expect_link ldflags '-O3 -Wl,-z,relro'

# Given none, a Release build is hardened, and a build without a type is RelWithDebInfo.
configure release -- -DCMAKE_BUILD_TYPE=Release
every=$(sed -n 's/^ *"command": "\(.*\)",\{0,1\}$/\1/p' "$commands")
fortify=$(chosen_flags <<<"${every%%$'\n'*}")
# dpkg-buildflags gives _FORTIFY_SOURCE=3 on newer releases.
for flag in -O3 '-D_FORTIFY_SOURCE=[23]' -fstack-protector-strong -Werror=format-security; do
    grep -Eq -- "(^| )$flag( |$)" <<<"$fortify" || fail "release: the hardening defaults lack $flag: $fortify"
done
for flag in -Wl,-z,relro -Wl,-z,now; do
    grep -qF -- "$flag" "$link" || fail "release: the program links without $flag: $(cat "$link")"
done
configure untyped --
expect_compile untyped '-O2 -g'

echo PASS
