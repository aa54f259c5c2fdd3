#!/usr/bin/env bash
# start.sh STATE_DIR [PORT]: starts the test web server on a free loopback port
# (or on PORT, as a server restarted after a stop) with the databases in
# STATE_DIR/data (fresh ones made on first use), and prints its address
# (127.0.0.1:PORT) once it answers.
# The address is the front (front.py), which plays the faults that close a
# connection and passes all else on to PHP's built-in server on a second,
# private port. STATE_DIR also keeps the process id of both (one process
# group) and their log; stop.sh STATE_DIR ends them.
# BRI_SERVER_FAULTS=1 in the environment enables the tests' fault switch.
set -euo pipefail
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
state=$1
mkdir -p "$state/data"

taken() { (exec 3<>"/dev/tcp/127.0.0.1/$1") 2>/dev/null; }

tries=20
[ $# -ge 2 ] && tries=1
started=""
for _ in $(seq $tries); do
  port=${2:-$(( 20000 + RANDOM % 20000 ))}
  php_port=$(( 20000 + RANDOM % 20000 ))
  # A port that answers is taken; try the next.
  if [ "$port" = "$php_port" ] || taken "$port" || taken "$php_port"; then continue; fi
  # Workers for the requests that run at once: the Windows tests run one at
  # a time, beside them the day test's program and a few parallel requests,
  # and a slow or late page keeps its worker for its seconds after the
  # client gave up. The group's first process ends when either server ends.
  BRI_SERVER_DATA="$state/data" PHP_CLI_SERVER_WORKERS=16 setsid bash -c '
    php -d display_errors=1 -d log_errors=0 -d zend.exception_ignore_args=1 -S "127.0.0.1:$2" "$3/router.php" &
    python3 "$3/front.py" "$1" "$2" &
    wait -n' start "$port" "$php_port" "$here" >"$state/server.log" 2>&1 </dev/null &
  echo $! >"$state/pid"
  started=yes
  ended=""
  for _ in $(seq 50); do
    if "$here/answers.sh" "127.0.0.1:$port"; then
      echo "127.0.0.1:$port" | tee "$state/address"
      exit 0
    fi
    kill -0 "$(cat "$state/pid")" 2>/dev/null || { ended=yes; break; }
    sleep 0.1
  done
  "$here/stop.sh" "$state"
  # A server that ended may have lost its port to another meanwhile; one
  # that runs and does not answer would do no better on other ports.
  [ -n "$ended" ] || break
done
if [ -z "$started" ]; then
  echo "start.sh: no free port for the test web server" >&2
else
  echo "start.sh: the test web server did not answer; the end of its log ($state/server.log):" >&2
  tail -n 20 "$state/server.log" >&2
fi
exit 1
