#!/usr/bin/env bash
# run.sh: builds the member pick benchmark and runs it under Wine: a search
# answer of 10,000 members from its text to the pick grid shown (target
# under 300 ms).
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)
"$root/scripts/build-program.sh" 4 member_pick_bench >/dev/null
"$root/scripts/with-wine.sh" wine "$root/build/win64/tests/members/member_pick_bench.exe"
