#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-2.0-or-later
# Runs one Qt Test program for CTest and ends with its status, except when
# nothing failed but a case skipped: a case skips only where the machine lacks
# what it needs (root, a second user, namespaces, no sound card), and CTest
# should say so rather than count it as passed. Then the status is 77, the
# tests' SKIP_RETURN_CODE, and the program's "SKIP" lines say why.
# Usage: run-test-program.sh <program> [argument...]
set -uo pipefail

log=$(mktemp)
trap 'rm -f "$log"' EXIT
"$@" | tee "$log"
status=${PIPESTATUS[0]}
# Qt Test's summary: "Totals: 12 passed, 0 failed, 1 skipped, 0 blacklisted, 34ms".
if [ "$status" -eq 0 ] && grep -Eq '^Totals: [0-9]+ passed, 0 failed, [1-9][0-9]* skipped' "$log"; then
    exit 77
fi
exit "$status"
