#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-2.0-or-later
# Checks the libraries' boundaries over the sources' includes, under the tree
# given (the project's root): outside its own folder, each backend is reached
# only through its driver header, and nothing under mixer/ includes the rest of
# the program. Each breach is one line; the status is 1 when there is one.
# With --planted, checks itself: a copy of the tree with one breach of each
# kind planted must fail with exactly those lines.
set -euo pipefail

check() {
    local root=$1 status=0 file line
    while IFS=: read -r file line; do
        echo "$file: $line"
        status=1
    done < <(
        cd "$root"
        find . \( -name '*.cpp' -o -name '*.h' \) -not -path './build*' -not -path './.git/*' -printf '%P\n' | sort |
        while read -r file; do
            { grep -H -E '^\s*#\s*include\s+"' "$file" || true; } | while IFS= read -r hit; do
                header=$(sed -E 's/^[^:]*:\s*#\s*include\s+"([^"]+)".*/\1/' <<<"$hit")
                case "$header" in
                mixer/alsa/AlsaDriver.h | mixer/simulated/SimulatedDriver.h) ;;
                mixer/alsa/*) [[ $file == mixer/alsa/* ]] || echo "$file:includes $header" ;;
                mixer/simulated/*) [[ $file == mixer/simulated/* ]] || echo "$file:includes $header" ;;
                esac
                if [[ $file == mixer/* && $header != mixer/* ]]; then
                    echo "$file:includes $header"
                fi
            done
        done
    )
    return $status
}

if [[ ${1:-} == --planted ]]; then
    root=$2
    copy=$(mktemp -d)
    trap 'rm -rf "$copy"' EXIT
    for folder in mixer state controls store ui tests bench; do
        cp -r "$root/$folder" "$copy/"
    done
    printf '#include "mixer/alsa/AlsaCard.h"\n' >"$copy/ui/PlantedAlsa.cpp"
    printf '#include "mixer/simulated/SimulatedCardState.h"\n' >"$copy/tests/PlantedSimulated.cpp"
    printf '#include "state/TMixerSettings.h"\n' >"$copy/mixer/PlantedState.cpp"
    expected=$'mixer/PlantedState.cpp: includes state/TMixerSettings.h\ntests/PlantedSimulated.cpp: includes mixer/simulated/SimulatedCardState.h\nui/PlantedAlsa.cpp: includes mixer/alsa/AlsaCard.h'
    if got=$(check "$copy"); then
        echo "the planted breaches passed the check"
        exit 1
    fi
    if [[ $got != "$expected" ]]; then
        printf 'the check said:\n%s\nexpected:\n%s\n' "$got" "$expected"
        exit 1
    fi
    echo "the three planted breaches were found"
    exit 0
fi

check "$1" && echo "every include keeps the libraries' boundaries"
