#!/usr/bin/env bash
# run.sh [PASSES] [LIMIT_SECONDS]: the progress window's loop pass (queue-only
# pass, second info line, bar) PASSES times (default 100000) under Wine;
# fails when it takes longer than LIMIT_SECONDS (default 3).
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)

cmake -S "$root" -B "$root/build/win64" -G Ninja -DCMAKE_TOOLCHAIN_FILE=cmake/toolchain-mingw64.cmake \
  -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build "$root/build/win64" -j4 --target progress_bench >/dev/null
"$root/scripts/with-wine.sh" wine "$root/build/win64/tests/utility/progress_bench.exe" "${1:-100000}" "${2:-3}"
