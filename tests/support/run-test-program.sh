#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-2.0-or-later
# Runs one Qt Test program for CTest and ends with its status, except when
# nothing failed but a case skipped: a case skips only where the machine lacks
# what it needs (root, a second user, namespaces, no sound card), and CTest
# should say so rather than count it as passed. Then the status is 77, the
# tests' SKIP_RETURN_CODE, and the program's "SKIP" lines say why.
# Only a run that reached Qt Test's summary counts: a program that ended
# early with status 0 fails, and a program's own status 77 (77 failed cases,
# or an exit(77)) is a failure, never a skip.
# Usage: run-test-program.sh <program> [argument...]
set -uo pipefail

log=$(mktemp) || exit 1
trap 'rm -f "$log"' EXIT
"$@" | tee "$log"
status=${PIPESTATUS[0]}
# Qt Test's summary: "Totals: 12 passed, 0 failed, 1 skipped, 0 blacklisted, 34ms".
totals='^Totals: [0-9]+ passed, [0-9]+ failed, [0-9]+ skipped'
if [ "$status" -eq 0 ] && ! grep -Eq "$totals" "$log"; then
    echo "FAIL: $1 ended with status 0 before Qt Test's summary" >&2
    exit 1
fi
if [ "$status" -eq 77 ]; then
    echo "FAIL: $1 ended with status 77, which is no skip of its own" >&2
    exit 1
fi
if [ "$status" -eq 0 ] && grep -Eq '^Totals: [0-9]+ passed, 0 failed, [1-9][0-9]* skipped' "$log"; then
    exit 77
fi
exit "$status"
