#!/usr/bin/env bash
# run.sh: builds the history benchmark and runs it under Wine: a history
# answer of 10,000 bookings to the balance caption, and the history window
# opened on it (target under 300 ms each), beside the peer in the same run
# (RapidJSON and an owner-data list view; see history_bench.cpp).
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)
"$root/scripts/build-program.sh" 4 history_bench >/dev/null
"$root/scripts/with-wine.sh" wine "$root/build/win64/tests/members/topup/history_bench.exe"
