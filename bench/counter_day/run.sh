#!/usr/bin/env bash
# run.sh [ROUNDS]: times the counter's waits on the installed program under
# Wine (counter_day_bench.cpp: the start to the login window against a bare
# Win32 window, the login to the main window; medians of ROUNDS, 5 by
# default), then runs the day's test once for its memory line. Every figure
# is printed with the machine's load beside it. Pin it as CI would:
# `taskset -c 6,7 bench/counter_day/run.sh`.
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)
build=$root/build/win64
rounds=${1:-5}
"$root/scripts/build-program.sh" 4 counter_day_bench counter_day_test >/dev/null

with_load() {
  while IFS= read -r line; do
    printf '%s    [load %s]\n' "$line" "$(uptime | sed 's/.*load average: //')"
  done
}

"$root/scripts/with-wine.sh" bash "$root/tests/day/with_counter.sh" "$build" \
  bash "$root/scripts/wine-run.sh" "$build/tests/day/counter_day_bench.exe" "$rounds" | grep -E '^(start|login|one top-up|gave up|top-up:|the server)' | with_load
"$root/scripts/with-wine.sh" bash "$root/tests/day/with_counter.sh" "$build" \
  bash "$root/scripts/wine-run.sh" "$build/tests/day/counter_day_test.exe" | grep '^memory:' | with_load
