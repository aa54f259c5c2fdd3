#!/usr/bin/env bash
# run.sh: the server-paged grid under Wine over a scope of 100,000 payment
# types (paged_grid_bench.exe: first page, next twenty times, last, page 2,500
# through the go-to-page dialog, each from the key to the painted rows),
# beside libcurl making the same two POSTs (code exchange and
# "luntiplist.php" with the same fields) against the same test server.
# Targets: the median load at most curl's median + 60 ms; the last page
# within 20 % of the first; one page's rows in the table after every load
# (the client fails otherwise).
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)

cmake -S "$root" -B "$root/build/win64" -G Ninja -DCMAKE_TOOLCHAIN_FILE=cmake/toolchain-mingw64.cmake \
  -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build "$root/build/win64" -j4 --target paged_grid_bench >/dev/null
cmake -S "$root" -B "$root/build/bench" -G Ninja -DCMAKE_BUILD_TYPE=Release -DBRI_SANITIZE=OFF -DBRI_TESTS=OFF >/dev/null
cmake --build "$root/build/bench" -j4 --target curl_request_bench >/dev/null

measure() {
  set -e
  local client first next last goto size curl curllast
  client=$(wine "$root/build/win64/tests/link/server/paged_grid_bench.exe" | tr -d "\r")
  read -r first next last goto size <<<"$client"
  curl=$(BRI_TEST_SERVER=$BRI_TEST_SERVER/pagedbench "$root/build/bench/bench/http_request/curl_request_bench" 21 \
    /jsphp/luntiplist.php \
    page=2 limit="$size" sidx=ID sord=ASC)
  # The last page alone through libcurl: what the server's offset costs, without the client.
  curllast=$(BRI_TEST_SERVER=$BRI_TEST_SERVER/pagedbench "$root/build/bench/bench/http_request/curl_request_bench" 21 \
    /jsphp/luntiplist.php page=$(( (100000 + size - 1) / size )) limit="$size" sidx=ID sord=ASC)
  awk -v cl="$curllast" -v f="$first" -v n="$next" -v l="$last" -v g="$goto" -v u="$curl" -v s="$size" 'BEGIN {
    printf "page size: %d rows of 100,000\n", s
    printf "client (grid under Wine): first %.1f ms, next median %.1f ms, last %.1f ms, page 2,500 %.1f ms\n", f, n, l, g
    printf "libcurl same request median: %.1f ms (page 2), %.1f ms (last page)\n", u, cl
    printf "next median - libcurl: %.1f ms (target <= 60): %s\n", n - u, (n - u <= 60 ? "met" : "MISSED")
    printf "last / first: %.2f (target within 20%%): %s\n", l / f, (l <= 1.2 * f ? "met" : "MISSED") }'
}
export -f measure
export root
"$root/scripts/with-wine.sh" bash -c measure
