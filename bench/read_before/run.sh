#!/usr/bin/env bash
# run.sh [ROUNDS [RUNS]]: what a top-up's Save reads before its booking goes,
# under Wine against the test server, for members with 0, 1,000 and 10,000
# bookings (seed_histories.php writes them into the scope's database):
# the page alone, the old read before (into the windows' history table) and
# the new one (plain rows), RUNS timed runs each (default 15) taking turns in
# the client (read_before_bench.cpp). Before and after the client, curl asks
# the same page of the same server RUNS times: the server's own page time,
# the mean of both. The client also reads the page's answer in memory both
# ways: each read's own share. Each of ROUNDS rounds (default 3) prints its
# figures and the check: the new read at most twice the server's page time.
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)
rounds=${1:-3}
runs=${2:-15}

"$root/scripts/build-program.sh" 4 read_before_bench >/dev/null

measure() {
  set -euo pipefail
  local scope=readbefore members round member rows figures lines
  local -A before after client
  figures=$(mktemp)
  members=$(BRI_SERVER_DATA=$BRI_TEST_SERVER_DATA php "$root/bench/read_before/seed_histories.php" "$scope" 0 1000 10000)
  for round in $(seq "$rounds"); do
    echo "round $round, load $(uptime | sed 's/.*load average: //')"
    for member in $members; do before[${member%%:*}]=$(page_time "${member#*:}"); done
    # The client fails when a read did not list a history whole: no figures then.
    lines=$(wine "$root/build/win64/tests/link/server/read_before_bench.exe" "$scope" "$runs" $members | tr -d '\r')
    while read -r rows bytes page old new oldReading newReading; do
      client[$rows]="$bytes $page $old $new $oldReading $newReading"
    done <<<"$lines"
    for member in $members; do after[${member%%:*}]=$(page_time "${member#*:}"); done
    for member in $members; do
      rows=${member%%:*}
      echo "$round $rows ${client[$rows]} ${before[$rows]} ${after[$rows]}"
    done | tee -a "$figures" | report
  done
  echo "all rounds: median (lowest to highest)"
  summary <"$figures"
  rm -f "$figures"
}

# MEMBER_ID: the median in ms of curl's request of the page alone (connect to
# the answer's last byte) after two warm-ups; the process code is fetched and
# decoded outside the timing.
page_time() {
  local id=$1 i coded code timing answer
  answer=$(mktemp)
  for ((i = -2; i < runs; ++i)); do
    coded=$(curl -sS -X POST -d '' "http://$BRI_TEST_SERVER/$scope/_getcode.php")
    code=$(php -r '$c = substr($argv[1], strpos($argv[1], "Kode:") + 5); $p = "";
                   foreach (str_split($c, 3) as $i => $d) { $p .= chr((int)$d ^ ord($argv[2][$i])); } echo $p;' \
      "$coded" "$BRI_TEST_WEBCODE")
    timing=$(curl -sS -o "$answer" -w '%{time_total}' -F "processcode=$code" -F userid=1 \
      -F cabang=1 -F computer=WINETEST -F "id=$id" "http://$BRI_TEST_SERVER/$scope/jsphp/mutasilist.php")
    if [ "$(head -c 11 "$answer")" != '{"records":' ]; then
      echo "read_before: the page answered: $(head -c 200 "$answer")" >&2
      return 1
    fi
    ((i < 0)) || echo "$timing"
  done | sort -n | awk '{ total[NR] = $1 * 1000 } END { printf "%.2f\n", total[int((NR + 1) / 2)] }'
  rm -f "$answer"
}

# Lines "ROUND ROWS BYTES PAGE OLD NEW OLD_READING NEW_READING SERVER_BEFORE SERVER_AFTER".
report() {
  awk '{ s = ($9 + $10) / 2
    printf "  %5d rows, %8d bytes: server page %6.1f ms (%.1f before, %.1f after)\n", $2, $3, s, $9, $10
    printf "    page alone %6.1f ms, old read %6.1f ms, new read %6.1f ms; new - page alone %6.1f ms, old - new %6.1f ms\n", $4, $5, $6, $6 - $4, $5 - $6
    printf "    the answer in memory read the old way %6.1f ms, the new way %6.1f ms\n", $7, $8
    printf "    new <= 2 x server page (%.1f ms): %s (new / server page %.2f)\n", 2 * s, ($6 <= 2 * s ? "met" : "MISSED"), $6 / s }'
}

summary() {
  sort -k2,2n -k1,1n | awk '
    function show(name, values, n,   i, j, t) {
      for (i = 1; i <= n; ++i) for (j = i + 1; j <= n; ++j) if (values[j] < values[i]) { t = values[i]; values[i] = values[j]; values[j] = t }
      printf "    %-20s %7.1f ms (%.1f to %.1f)\n", name, values[int((n + 1) / 2)], values[1], values[n] }
    function flush() {
      if (!n) return
      printf "  %d rows, %d rounds, the check met in %d:\n", rows, n, met
      show("server page", s, n); show("page alone", p, n); show("old read", o, n); show("new read", w, n)
      show("new - page alone", d, n); show("old - new", g, n); show("old reading", ro, n); show("new reading", rn, n)
      n = 0; met = 0 }
    NR == 1 || $2 != rows { flush(); rows = $2 }
    { ++n; s[n] = ($9 + $10) / 2; p[n] = $4; o[n] = $5; w[n] = $6; d[n] = $6 - $4; g[n] = $5 - $6; ro[n] = $7; rn[n] = $8
      met += $6 <= 2 * s[n] }
    END { flush() }'
}

export -f measure page_time report summary
export root rounds runs
"$root/scripts/with-wine.sh" bash -c measure
