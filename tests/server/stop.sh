#!/usr/bin/env bash
# stop.sh STATE_DIR: ends the test web server that start.sh STATE_DIR started
# (or the TLS endpoints of start-tls.sh).
state=$1
[ -f "$state/pid" ] || exit 0
# Each line is the leader of a process group (setsid): the front and PHP's
# server end together, and each TLS endpoint.
while read -r pid; do
  [ -n "$pid" ] || continue
  kill -- "-$pid" 2>/dev/null || kill "$pid" 2>/dev/null || true
  for _ in $(seq 50); do kill -0 "$pid" 2>/dev/null || break; sleep 0.1; done
done <"$state/pid"
rm -f "$state/pid"
