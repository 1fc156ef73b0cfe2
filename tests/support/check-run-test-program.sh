#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-2.0-or-later
# The wrapper that CTest runs each Qt Test program through turns only a run in
# which nothing failed but a case skipped into a skip (77), and never a failure
# into a skip or a pass. Each case is a stand-in program: what it prints, and
# how it ends.
# Usage: check-run-test-program.sh <run-test-program.sh>
set -euo pipefail
wrapper=$1
failures=0

# expect NAME OUTCOME SCRIPT: OUTCOME is pass (0), skip (77) or fail (anything else).
expect() {
    local name=$1 outcome=$2 script=$3 status=0 got
    "$wrapper" bash -c "$script" >/dev/null 2>&1 || status=$?
    case $status in
    0) got=pass ;;
    77) got=skip ;;
    *) got=fail ;;
    esac
    if [ "$got" != "$outcome" ]; then
        echo "FAIL: $name: $got (status $status), not $outcome"
        failures=$((failures + 1))
    fi
}

totals() {
    echo "echo 'Totals: $1 passed, $2 failed, $3 skipped, 0 blacklisted, 5ms'"
}

expect passed pass "$(totals 3 0 0); exit 0"
expect skipped skip "echo 'SKIP   : A::b() no second user'; $(totals 2 0 1); exit 0"
expect 'a failure beside a skip' fail "$(totals 1 1 1); exit 1"
expect 'a crash after a skip' fail "echo 'SKIP   : A::b() no root'; kill -SEGV \$\$"
expect 'a crash after the summary' fail "$(totals 2 0 1); kill -ABRT \$\$"
expect 'status 0 and nothing printed' fail 'exit 0'
expect 'status 0 before the summary' fail "echo 'PASS   : A::b()'; exit 0"
expect '77 failed cases' fail "$(totals 0 77 0); exit 77"
expect 'status 77 of its own after skips' fail "$(totals 1 0 1); exit 77"

[ "$failures" -eq 0 ] || exit 1
echo PASS
