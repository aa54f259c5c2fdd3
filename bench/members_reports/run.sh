#!/usr/bin/env bash
# run.sh: builds the statement benchmark and runs it once under Wine: a
# member's statement of 10,000 history lines, its work tables written and
# its pages laid out.
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)
cmake -S "$root" -B "$root/build/win64" -G Ninja -DCMAKE_TOOLCHAIN_FILE=cmake/toolchain-mingw64.cmake \
  -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build "$root/build/win64" -j4 --target statement_bench >/dev/null
"$root/scripts/with-wine.sh" wine "$root/build/win64/tests/members/reports/statement_bench.exe"
