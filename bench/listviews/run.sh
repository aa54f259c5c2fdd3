#!/usr/bin/env bash
# run.sh: builds the list-view benchmark and runs it once under Wine: the
# framework list view against raw messages to a plain list-view control,
# 100,000 rows of six columns.
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)
"$root/scripts/build-program.sh" 4 list_view_bench >/dev/null
"$root/scripts/with-wine.sh" wine "$root/build/win64/tests/listviews/list_view/list_view_bench.exe"
