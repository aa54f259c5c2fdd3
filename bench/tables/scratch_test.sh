#!/usr/bin/env bash
# scratch_test.sh TABLES_BENCH: two runs of the bench at once, with a folder
# "bri_tables_bench" in the temporary folder (the stem of the bench's scratch
# folders, without a process id and count) that holds another run's
# ENGINE.DBF, each keep to a scratch folder of their own: both end well, the
# other run's file is still there, and neither leaves its folder behind.
set -uo pipefail
bench=$1
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
export TMPDIR=$tmp BRI_BENCH_RECORDS=2000
mkdir "$tmp/bri_tables_bench"
echo other >"$tmp/bri_tables_bench/ENGINE.DBF"
"$bench" --benchmark_filter=BM_EngineAppendPlain >"$tmp/first.log" 2>&1 &
first=$!
"$bench" --benchmark_filter=BM_EngineAppendPlain >"$tmp/second.log" 2>&1
second=$?
wait "$first"
first=$?
failed=0
[ "$first" -eq 0 ] && [ "$second" -eq 0 ] || { echo "a run failed: $first $second"; cat "$tmp"/*.log; failed=1; }
[ "$(cat "$tmp/bri_tables_bench/ENGINE.DBF" 2>/dev/null)" = other ] || { echo "a run took another run's file"; failed=1; }
left=$(find "$tmp" -mindepth 1 -maxdepth 1 -name 'bri_tables_bench_*')
[ -z "$left" ] || { echo "a run left its folder: $left"; failed=1; }
exit $failed
