#!/usr/bin/env bash
# run.sh: builds the member pick benchmark and runs it under Wine: a search
# answer of 10,000 members from its text to the pick grid shown (target
# under 300 ms).
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)
cmake -S "$root" -B "$root/build/win64" -G Ninja -DCMAKE_TOOLCHAIN_FILE=cmake/toolchain-mingw64.cmake \
  -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build "$root/build/win64" -j4 --target member_pick_bench >/dev/null
"$root/scripts/with-wine.sh" wine "$root/build/win64/tests/members/member_pick_bench.exe"
