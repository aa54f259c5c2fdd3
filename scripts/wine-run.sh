#!/usr/bin/env bash
# wine-run.sh PROGRAM ARGS...: the emulator ctest runs the Windows tests with.
# Wine starts its desktop process and its RPC service on demand; they inherit
# the program's output and stay up to half a minute after it ends, and ctest
# waits for every holder of the output before it counts a test as done. So
# the output goes to a file, shown when the program ends.
out=$(mktemp)
wine "$@" >"$out" 2>&1
status=$?
cat "$out"
rm -f "$out"
exit $status
