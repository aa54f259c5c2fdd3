#!/usr/bin/env bash
# run.sh [COUNT]: one full server request (process-code exchange plus a page)
# made COUNT times (default 100, at most 1000) by the client through WinINet
# under Wine, and by curl making the same two POSTs, against the local test
# web server in the same run. Prints both medians and their ratio.
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)
count=${1:-100}
count=$(( count < 1 ? 1 : count > 1000 ? 1000 : count ))

cmake -S "$root" -B "$root/build/win64" -G Ninja -DCMAKE_TOOLCHAIN_FILE=cmake/toolchain-mingw64.cmake \
  -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build "$root/build/win64" -j4 --target http_request_bench >/dev/null

measure() {
  local client curl_times
  client=$(wine "$root/build/win64/tests/session/server/http_request_bench.exe" "$count")
  source "$root/tests/server/tests/client.sh"
  SERVER=$BRI_TEST_SERVER
  curl_times=$(for ((i = -5; i < count; i++)); do
    start=${EPOCHREALTIME/./}  # microseconds, read without starting a process
    answer=$(post /jsphp/getserverdatetime.php)
    end=${EPOCHREALTIME/./}
    [ ${#answer} -eq 14 ] || { echo "curl: unexpected answer: $answer" >&2; exit 1; }
    ((i >= 0)) && echo $(( end - start ))
  done | sort -n)
  local curl_median
  curl_median=$(sed -n "$(( (count + 1) / 2 ))p" <<<"$curl_times")
  awk -v c="$client" -v u="$curl_median" -v n="$count" 'BEGIN {
    printf "requests: %d each\nclient (WinINet under Wine) median: %.2f ms\ncurl median: %.2f ms\nratio client/curl: %.2f\n",
      n, c, u / 1000, c / (u / 1000) }'
}
export -f measure
export root count
"$root/scripts/with-wine.sh" bash -c measure
