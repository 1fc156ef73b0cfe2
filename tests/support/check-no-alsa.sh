#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-2.0-or-later
# Each library given must use nothing of alsa-lib: no symbol of it undefined in
# any of its objects. The alsa backend's library, given with --uses, must.
set -euo pipefail
status=0
prev=
for library in "$@"; do
    if [[ $library == --uses ]]; then
        prev=--uses
        continue
    fi
    uses=$(nm -u "$library" | grep -c -E '\bsnd_' || true)
    if [[ $prev == --uses ]]; then
        [[ $uses -gt 0 ]] || { echo "$library uses no alsa-lib: the check cannot see it"; status=1; }
    elif [[ $uses -gt 0 ]]; then
        echo "$library uses alsa-lib:"
        nm -u "$library" | grep -E '\bsnd_' | sort -u | head -5
        status=1
    fi
    prev=$library
done
exit $status
