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

"$root/scripts/build-program.sh" 4 paged_grid_bench >/dev/null
cmake -S "$root" -B "$root/build/bench" -G Ninja -DCMAKE_BUILD_TYPE=Release -DBRI_SANITIZE=OFF -DBRI_TESTS=OFF >/dev/null
cmake --build "$root/build/bench" -j4 --target curl_request_bench >/dev/null

# The peer runs before and after the client (the same requests, the same
# server and database, warm in both), and its figures are the mean of both.
curl_page() {  # page number: libcurl's median of 21 requests for that page
  BRI_TEST_SERVER=$BRI_TEST_SERVER/pagedbench "$root/build/bench/bench/http_request/curl_request_bench" 21 \
    /jsphp/luntiplist.php page="$1" limit="$size" sidx=ID sord=ASC
}

measure() {
  set -e
  local client first next last goto size curl1 curl2 last1 last2 lastpage
  # The page size follows the grid's visible rows: the client says it.
  size=$(wine "$root/build/win64/tests/link/server/paged_grid_bench.exe" | tr -d "\r" | awk '{ print $5 }')
  lastpage=$(( (100000 + size - 1) / size ))
  curl1=$(curl_page 2)
  last1=$(curl_page "$lastpage")
  client=$(wine "$root/build/win64/tests/link/server/paged_grid_bench.exe" | tr -d "\r")
  read -r first next last goto size <<<"$client"
  curl2=$(curl_page 2)
  last2=$(curl_page "$lastpage")
  awk -v c1="$curl1" -v c2="$curl2" -v l1="$last1" -v l2="$last2" -v f="$first" -v n="$next" -v l="$last" \
    -v g="$goto" -v s="$size" 'BEGIN {
    u = (c1 + c2) / 2; cl = (l1 + l2) / 2
    printf "page size: %d rows of 100,000 (every page checked whole, its IDs in order)\n", s
    printf "client (grid under Wine): first %.1f ms, next median %.1f ms, last %.1f ms, page 2,500 %.1f ms\n", f, n, l, g
    printf "libcurl same request median: %.1f ms (page 2; %.1f before, %.1f after the client), %.1f ms (last page; %.1f, %.1f)\n", u, c1, c2, cl, l1, l2
    printf "next median - libcurl: %.1f ms (target <= 60): %s; ratio %.2f\n", n - u, (n - u <= 60 ? "met" : "MISSED"), n / u
    printf "last / first: %.2f (target within 20%%): %s; last page against libcurl: ratio %.2f\n", l / f, (l <= 1.2 * f ? "met" : "MISSED"), l / cl }'
}
export -f measure curl_page
export root
"$root/scripts/with-wine.sh" bash -c measure
