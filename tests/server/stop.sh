#!/usr/bin/env bash
# stop.sh STATE_DIR: ends the test web server that start.sh STATE_DIR started.
state=$1
[ -f "$state/pid" ] || exit 0
pid=$(cat "$state/pid")
# The front and PHP's server run in one process group (setsid): all end together.
kill -- "-$pid" 2>/dev/null || kill "$pid" 2>/dev/null || true
for _ in $(seq 50); do kill -0 "$pid" 2>/dev/null || break; sleep 0.1; done
rm -f "$state/pid"
