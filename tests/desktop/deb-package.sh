#!/usr/bin/env bash
# Builds the Debian package as the README tells a user to (a Release build of the
# program alone, then cpack -G DEB) and checks its name, its fields, its library
# dependencies and its files, then validates what it would install.
# Usage: deb-package.sh <source folder> <build folder> <version>
set -euo pipefail

fail() {
    echo "FAIL: $*" >&2
    exit 1
}

source=$1
build=$2
version=$3
mkdir -p "$build"
cmake -S "$source" -B "$build" -DCMAKE_BUILD_TYPE=Release -DTARVENDOQUIL_BUILD_TESTS=OFF -DTARVENDOQUIL_BUILD_BENCH=OFF \
    >"$build/configure.log" || fail "configuring failed: $(cat "$build/configure.log")"
cmake --build "$build" -j "$(nproc)" >"$build/build.log" || fail "building failed: $(tail -n 30 "$build/build.log")"
rm -f "$build"/*.deb
(cd "$build" && cpack -G DEB >cpack.log) || fail "cpack failed: $(cat "$build/cpack.log")"

deb=$build/tarvendoquil_${version}_$(dpkg --print-architecture).deb
[ -f "$deb" ] || fail "no $(basename "$deb"), but: $(cd "$build" && ls -- *.deb 2>/dev/null)"

field() {
    dpkg-deb --field "$deb" "$1"
}
[ "$(field Package)" = tarvendoquil ] || fail "package name $(field Package)"
[ "$(field Version)" = "$version" ] || fail "version $(field Version)"
[ "$(field Section)" = sound ] || fail "section $(field Section)"
[ -n "$(field Maintainer)" ] || fail "no maintainer"
field Description | grep -q "SB Live! 5.1" || fail "description: $(field Description)"
# The libraries the program links, as dpkg-shlibdeps finds them.
depends=$(field Depends)
for library in libqt6widgets6 libasound2; do
    grep -Eq "(^|, )$library( |,|$)" <<<"$depends" || fail "no dependency on $library: $depends"
done

# The program, its desktop entry, its icons, its software-centre entry and its manual page; nothing of the tests.
dpkg-deb --contents "$deb" | awk '{print $6}' | grep -v '/$' | sort >"$build/contents.txt"
sort >"$build/expected.txt" <<'LIST'
./usr/bin/tarvendoquil
./usr/share/applications/tarvendoquil.desktop
./usr/share/icons/hicolor/128x128/apps/tarvendoquil.png
./usr/share/icons/hicolor/16x16/apps/tarvendoquil.png
./usr/share/icons/hicolor/32x32/apps/tarvendoquil.png
./usr/share/icons/hicolor/64x64/apps/tarvendoquil.png
./usr/share/man/man1/tarvendoquil.1
./usr/share/metainfo/org.example.tarvendoquil.metainfo.xml
LIST
diff -u "$build/expected.txt" "$build/contents.txt" || fail "the package holds other files than expected"

# What it installs, checked in place: the software-centre entry finds its desktop
# entry, the entry validates, and the program runs.
rm -rf "$build/unpacked"
dpkg-deb --extract "$deb" "$build/unpacked"
appstreamcli validate-tree --no-net "$build/unpacked" || fail "the installed tree does not validate"
desktop-file-validate "$build/unpacked/usr/share/applications/tarvendoquil.desktop" || fail "the installed desktop entry"
[ "$("$build/unpacked/usr/bin/tarvendoquil" --version)" = "tarvendoquil $version" ] || fail "the installed program's version"
echo PASS
