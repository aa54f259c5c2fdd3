#!/usr/bin/env bash
# scripts/window-manager-runs.py on a private Xvfb: no window manager, then a
# client that holds the root window's substructure redirection as every
# window manager does, then none again; and a display that cannot be opened.
set -uo pipefail
root=$1
check="$root/scripts/window-manager-runs.py"
work=$(mktemp -d)
xvfb_pid="" holder=""
cleanup() {
  [ -n "$holder" ] && kill "$holder" 2>/dev/null
  [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null
  rm -rf "$work"
}
trap cleanup EXIT
failures=0
expect() {  # what, exit code wanted
  python3 "$check"
  local got=$?
  if [ "$got" -ne "$2" ]; then echo "FAILED: $1: exit $got, wanted $2"; failures=$((failures + 1)); fi
}

source "$root/scripts/private-display.sh"
start_private_display 150 320x240x24 /dev/null || { echo "FAILED: no Xvfb"; exit 1; }

expect "a bare display" 1

python3 - "$work/held" <<'PY' &
import ctypes, sys, time
x = ctypes.CDLL("libX11.so.6")
x.XOpenDisplay.restype = ctypes.c_void_p
x.XDefaultRootWindow.restype = ctypes.c_ulong
x.XDefaultRootWindow.argtypes = [ctypes.c_void_p]
x.XSelectInput.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_long]
x.XSync.argtypes = [ctypes.c_void_p, ctypes.c_int]
d = x.XOpenDisplay(None)
x.XSelectInput(d, x.XDefaultRootWindow(d), 1 << 20)
x.XSync(d, 0)
open(sys.argv[1], "w").close()
time.sleep(600)
PY
holder=$!
for _ in $(seq 100); do [ -e "$work/held" ] && break; sleep 0.1; done
[ -e "$work/held" ] || { echo "FAILED: the stand-in window manager did not start"; exit 1; }
expect "a display with a window manager" 0

kill "$holder"; wait "$holder" 2>/dev/null; holder=""
gone=1
for _ in $(seq 100); do python3 "$check"; [ $? -eq 1 ] && { gone=0; break; }; sleep 0.1; done
[ $gone -eq 0 ] || { echo "FAILED: still a window manager after it ended"; failures=$((failures + 1)); }

DISPLAY=":$((${DISPLAY#:} + 1000))" expect "a display that is not there" 2

[ $failures -eq 0 ] && echo "window-manager-runs: all cases passed"
exit $((failures > 0))
