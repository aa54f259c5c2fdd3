#!/usr/bin/env bash
# run.sh: builds the grid benchmark and runs it once under Wine: the
# framework grid over 100,000 history records against a plain list view in
# owner-data mode reading the same server.
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)
"$root/scripts/build-program.sh" 4 grid_bench >/dev/null
"$root/scripts/with-wine.sh" wine "$root/build/win64/tests/data/grid/grid_bench.exe"
