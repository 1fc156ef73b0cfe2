#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-2.0-or-later
# Builds the Debian package as the README tells a user to (a Release build of the
# program alone, then cpack -G DEB) and checks its name, its fields, its library
# dependencies and its files, then lintian's verdict and what it would install.
# Usage: deb-package.sh <source folder> <build folder> <version> <desktop id> <home page>
set -euo pipefail

fail() {
    echo "FAIL: $*" >&2
    exit 1
}

source=$1
build=$2
version=$3
id=$4
homepage=$5
mkdir -p "$build"
cmake -S "$source" -B "$build" -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=OFF -DTARVENDOQUIL_BUILD_BENCH=OFF \
    >"$build/configure.log" || fail "configuring failed: $(cat "$build/configure.log")"
cmake --build "$build" -j "$(nproc)" >"$build/build.log" || fail "building failed: $(tail -n 30 "$build/build.log")"
# CTest's switch off: no test is built or registered.
[ ! -e "$build/tests" ] || fail "-DBUILD_TESTING=OFF built tests: $(ls "$build/tests")"
registered=$(ctest --test-dir "$build" -N)
grep -qx 'Total Tests: 0' <<<"$registered" || fail "-DBUILD_TESTING=OFF registered tests: $registered"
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
# grep -q on a pipe would end the writer early, which pipefail counts as a failure: here-strings instead.
grep -q "SB Live! 5.1" <<<"$(field Description)" || fail "description: $(field Description)"
[ "$(field Homepage)" = "$homepage" ] || fail "home page $(field Homepage), not $homepage"
# The faces, Qt's Wayland plugin and Qt's own translations.
for package in fonts-dejavu-core fonts-dejavu-extra qt6-wayland qt6-translations-l10n; do
    grep -Eq "(^|, )$package( |,|$)" <<<"$(field Recommends)" || fail "no recommendation of $package: $(field Recommends)"
done
# The libraries the program links, as dpkg-shlibdeps finds them.
depends=$(field Depends)
for library in libqt6widgets6 libasound2; do
    grep -Eq "(^|, )$library( |,|$)" <<<"$depends" || fail "no dependency on $library: $depends"
done

# The program, its desktop entry, its icons, its software-centre entry, its
# manual page, its copyright and its changelog; nothing of the tests.
dpkg-deb --contents "$deb" | awk '{print $6}' | grep -v '/$' | sort >"$build/contents.txt"
{
    echo ./usr/bin/tarvendoquil
    echo "./usr/share/applications/$id.desktop"
    for size in 16 32 48 64 128; do
        echo "./usr/share/icons/hicolor/${size}x$size/apps/$id.png"
    done
    echo "./usr/share/icons/hicolor/scalable/apps/$id.svg"
    echo ./usr/share/doc/tarvendoquil/changelog.gz
    echo ./usr/share/doc/tarvendoquil/copyright
    echo ./usr/share/man/man1/tarvendoquil.1.gz
    echo "./usr/share/metainfo/$id.metainfo.xml"
    echo ./usr/share/lintian/overrides/tarvendoquil
} | sort >"$build/expected.txt"
diff -u "$build/expected.txt" "$build/contents.txt" || fail "the package holds other files than expected"

# Lintian, with its info and pedantic tags shown: no error and no warning.
lintian --display-info --pedantic --fail-on error,warning "$deb" >"$build/lintian.txt" 2>&1 \
    || fail "lintian: $(cat "$build/lintian.txt")"
# A word that lintian takes for a misspelling in the program is mended where it
# is one of our texts; in none, it is bytes of machine code, and the package's
# overrides say so. Code that changes moves such bytes.
overrides=cmake/tarvendoquil.lintian-overrides
while read -r word; do
    if grep -rqw --exclude-dir='build*' --exclude-dir=.git -- "$word" "$source"; then
        fail "lintian reads the misspelling \"$word\" in the program, and our texts hold it: $(grep -rlw --exclude-dir='build*' --exclude-dir=.git -- "$word" "$source" | head -n 5)"
    fi
    fail "lintian reads \"$word\" in the program, a word of no text of ours: override its line in $overrides, with the reason: $(grep -F "spelling-error-in-binary $word " "$build/lintian.txt")"
done < <(sed -n -E 's/^I: tarvendoquil: spelling-error-in-binary ([^ ]+) .*/\1/p' "$build/lintian.txt")
! grep -q '^I: tarvendoquil: unused-override ' "$build/lintian.txt" \
    || fail "an override in $overrides matches no tag any more (a byte run of machine code moves as the code changes): remove it: $(grep unused-override "$build/lintian.txt")"
# Every remaining tag (info, pedantic) is one that the README's install section lists with its reason.
for tag in $(sed -n -E 's/^[IPX]: tarvendoquil: ([a-z0-9-]+).*/\1/p' "$build/lintian.txt" | sort -u); do
    grep -q -- "\`$tag\`" "$source/README.md" || fail "lintian's $tag is not in the README: $(cat "$build/lintian.txt")"
done

rm -rf "$build/unpacked"
dpkg-deb --extract "$deb" "$build/unpacked"
doc=$build/unpacked/usr/share/doc/tarvendoquil

# The copyright in Debian's machine-readable format, with the licence's text where Debian keeps it.
head -n 1 "$doc/copyright" | grep -qx 'Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/' \
    || fail "the copyright file is not machine-readable: $(head -n 1 "$doc/copyright")"
grep -qx 'License: GPL-2.0-or-later' "$doc/copyright" || fail "the copyright file names no GPL-2.0-or-later"
grep -q '/usr/share/common-licenses/GPL-2' "$doc/copyright" || fail "the copyright file does not point at the GPL's text"

# Compressed as gzip -9n does: best compression, no file name, no time, so the
# package is the same from build to build.
reproducibly_gzipped() {
    local header
    header=$(od -An -tx1 -N10 "$1" | tr -d ' \n')
    # magic 1f8b, deflate 08, no flags 00, time 00000000, best compression 02
    [[ $header == 1f8b08000000000002* ]] && gzip -t "$1"
}
reproducibly_gzipped "$doc/changelog.gz" || fail "changelog.gz is not compressed with gzip -9n"
changelog=$(zcat "$doc/changelog.gz")
grep -q "^tarvendoquil ($version) " <<<"${changelog%%$'\n'*}" || fail "the changelog's latest entry is not for $version"
man=$build/unpacked/usr/share/man/man1/tarvendoquil.1.gz
reproducibly_gzipped "$man" || fail "the manual page is not compressed with gzip -9n"
grep -q "^\.TH TARVENDOQUIL 1 .*\"tarvendoquil $version\"" <<<"$(zcat "$man")" || fail "the manual page is not the program's"

# Every icon is a square PNG of its size; the scalable one is SVG.
for size in 16 32 48 64 128; do
    file -b "$build/unpacked/usr/share/icons/hicolor/${size}x$size/apps/$id.png" | grep -q "^PNG image data, $size x $size," \
        || fail "the ${size} px icon is no $size x $size PNG"
done
file -b "$build/unpacked/usr/share/icons/hicolor/scalable/apps/$id.svg" | grep -q '^SVG' || fail "the scalable icon is no SVG"

# What it installs, checked in place: the software-centre entry finds its desktop
# entry, the entry validates, and the program runs.
appstreamcli validate-tree --pedantic --no-net "$build/unpacked" || fail "the installed tree does not validate"
grep -qF "<url type=\"homepage\">$homepage</url>" "$build/unpacked/usr/share/metainfo/$id.metainfo.xml" \
    || fail "the software-centre entry names no home page $homepage"
desktop-file-validate "$build/unpacked/usr/share/applications/$id.desktop" || fail "the installed desktop entry"
[ "$("$build/unpacked/usr/bin/tarvendoquil" --version)" = "tarvendoquil $version" ] || fail "the installed program's version"
echo PASS
