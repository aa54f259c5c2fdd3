#!/usr/bin/env bash
# start.sh STATE_DIR [PORT]: starts the test web server on a free loopback port
# (or on PORT, as a server restarted after a stop) with the databases in
# STATE_DIR/data (fresh ones made on first use), and prints its address
# (127.0.0.1:PORT).
# STATE_DIR also keeps the process id and the log; stop.sh STATE_DIR ends it.
# BRI_SERVER_FAULTS=1 in the environment enables the tests' fault switch.
set -euo pipefail
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
state=$1
mkdir -p "$state/data"

tries=20
[ $# -ge 2 ] && tries=1
for _ in $(seq $tries); do
  port=${2:-$(( 20000 + RANDOM % 20000 ))}
  # A port that answers is taken; try the next.
  (exec 3<>"/dev/tcp/127.0.0.1/$port") 2>/dev/null && continue
  # A "drop" or "lost" fault ends its worker (SIGKILL), and PHP's server
  # makes no new one: the pool must outlast every such fault of a whole run.
  BRI_SERVER_DATA="$state/data" PHP_CLI_SERVER_WORKERS=96 \
    setsid php -d display_errors=1 -d log_errors=0 -d zend.exception_ignore_args=1 -S "127.0.0.1:$port" "$here/router.php" \
    >"$state/server.log" 2>&1 </dev/null &
  echo $! >"$state/pid"
  for _ in $(seq 50); do
    if (exec 3<>"/dev/tcp/127.0.0.1/$port") 2>/dev/null; then
      echo "127.0.0.1:$port" | tee "$state/address"
      exit 0
    fi
    kill -0 "$(cat "$state/pid")" 2>/dev/null || break
    sleep 0.1
  done
  "$here/stop.sh" "$state"
done
echo "start.sh: could not start the test web server" >&2
exit 1
