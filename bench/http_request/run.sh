#!/usr/bin/env bash
# run.sh [COUNT]: one full server request (process-code exchange plus a page)
# made COUNT times (default 100, at most 1000) by the client through WinINet
# under Wine, taking turns with the same two POSTs made by WinINet alone, and
# by a native program using libcurl in-process for them, against the same
# local test web server in the same run. Prints the medians, the client's
# ratio to libcurl and its overhead over libcurl and over WinINet alone.
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)
count=${1:-100}
count=$(( count < 1 ? 1 : count > 1000 ? 1000 : count ))

"$root/scripts/build-program.sh" 4 http_request_bench >/dev/null
cmake -S "$root" -B "$root/build/bench" -G Ninja -DCMAKE_BUILD_TYPE=Release -DBRI_SANITIZE=OFF -DBRI_TESTS=OFF >/dev/null
cmake --build "$root/build/bench" -j4 --target curl_request_bench >/dev/null

measure() {
  local client bare curl
  read -r client bare < <(wine "$root/build/win64/tests/link/server/http_request_bench.exe" "$count" | tr -d '\r')
  curl=$("$root/build/bench/bench/http_request/curl_request_bench" "$count")
  awk -v c="$client" -v b="$bare" -v u="$curl" -v n="$count" 'BEGIN {
    printf "requests: %d each\nclient (WinINet under Wine) median: %.2f ms\n", n, c
    printf "WinINet alone, same calls, median: %.2f ms\nlibcurl in-process median: %.2f ms\n", b, u
    printf "ratio client/libcurl: %.2f (overhead %.0f%%)\n", c / u, 100 * (c / u - 1)
    printf "the client over WinINet alone: %.0f%%; WinINet alone over libcurl: %.0f%%\n", 100 * (c / b - 1), 100 * (b / u - 1) }'
}
export -f measure
export root count
"$root/scripts/with-wine.sh" bash -c measure
