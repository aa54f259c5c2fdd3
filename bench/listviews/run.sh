#!/usr/bin/env bash
# run.sh: builds the list-view benchmark and runs it once under Wine: the
# framework list view against raw messages to a plain list-view control,
# 100,000 rows of six columns.
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)
cmake -S "$root" -B "$root/build/win64" -G Ninja -DCMAKE_TOOLCHAIN_FILE=cmake/toolchain-mingw64.cmake \
  -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build "$root/build/win64" -j4 --target list_view_bench >/dev/null
"$root/scripts/with-wine.sh" wine "$root/build/win64/tests/listviews/list_view/list_view_bench.exe"
