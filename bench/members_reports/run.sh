#!/usr/bin/env bash
# run.sh: builds the statement benchmark and runs it once under Wine: a
# member's statement of 10,000 history lines, its work tables written and
# its pages laid out.
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)
"$root/scripts/build-program.sh" 4 statement_bench >/dev/null
"$root/scripts/with-wine.sh" wine "$root/build/win64/tests/members/reports/statement_bench.exe"
