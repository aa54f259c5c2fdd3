#!/usr/bin/env bash
# run.sh: builds the walk benchmark and runs it once under Wine: the search
# dialog's all-records walk over 10,000 records into its result list, against
# the same walk by raw messages into a plain list view (see walk_bench.cpp).
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)
"$root/scripts/build-program.sh" 4 walk_bench >/dev/null
"$root/scripts/with-wine.sh" wine "$root/build/win64/tests/browsers/walk_bench.exe"
