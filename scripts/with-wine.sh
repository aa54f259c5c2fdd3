#!/usr/bin/env bash
# with-wine.sh COMMAND...: runs COMMAND with one Xvfb display, one persistent
# wineserver on a fresh Wine prefix and the test web server (tests/server) on a
# free loopback port, and stops them afterwards. Several runs may go on at once:
# each finds its own display, prefix, port and databases.
#
# The Windows tests find the web server through the environment:
#   BRI_TEST_SERVER    its address, 127.0.0.1:PORT
#   BRI_TEST_WEBCODE, BRI_TEST_USER, BRI_TEST_PASSWORD  the demo web code and operator
#   BRI_TEST_SERVER_DATA  the folder of its databases (one SQLite file per scope)
#   BRI_TEST_TLS_SERVER   the same server behind TLS, localhost:PORT, with a
#                         certificate signed by BRI_TEST_TLS_CA (a DER file)
#   BRI_TEST_TLS_UNTRUSTED  the same behind TLS with a self-signed certificate
set -euo pipefail

root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
session=$(mktemp -d /tmp/bri-wine.XXXXXX)
export WINEPREFIX="$session/prefix"
export WINEDEBUG=-all
export WINEDLLOVERRIDES="mscoree,mshtml=;winemenubuilder.exe=d"
export WINEARCH=win64
export LANG=en_US.UTF-8 LC_ALL=en_US.UTF-8

xvfb_pid=""
cleanup() {
  "$root/tests/server/stop.sh" "$session/tls"
  "$root/tests/server/stop.sh" "$session/server"
  wineserver -k >/dev/null 2>&1 || true
  [ -n "$xvfb_pid" ] && kill "$xvfb_pid" >/dev/null 2>&1 || true
  wait >/dev/null 2>&1 || true
  rm -rf "$session"
}
trap cleanup EXIT

source "$root/scripts/private-display.sh"
start_private_display 90 1280x1024x24 "$session/xvfb.log" || { echo "with-wine: could not start Xvfb" >&2; exit 1; }

BRI_TEST_SERVER=$(BRI_SERVER_FAULTS=1 "$root/tests/server/start.sh" "$session/server")
demo() { php -r 'echo parse_ini_file($argv[1])[$argv[2]];' "$root/tests/server/demo.ini" "$1"; }
BRI_TEST_WEBCODE=$(demo webcode) BRI_TEST_USER=$(demo operator_user) BRI_TEST_PASSWORD=$(demo operator_password)
BRI_TEST_SERVER_DATA="$session/server/data"
read -r BRI_TEST_TLS_SERVER BRI_TEST_TLS_UNTRUSTED < <("$root/tests/server/start-tls.sh" "$session/tls" "$BRI_TEST_SERVER")
BRI_TEST_TLS_CA="$session/tls/ca.der"
export BRI_TEST_SERVER BRI_TEST_WEBCODE BRI_TEST_USER BRI_TEST_PASSWORD BRI_TEST_SERVER_DATA
export BRI_TEST_TLS_SERVER BRI_TEST_TLS_UNTRUSTED BRI_TEST_TLS_CA

mkdir -p "$WINEPREFIX"
# The server outlives this line; its own messages (for example the object list
# it prints on SIGHUP when a pseudo-terminal it holds closes) go to a log.
wineserver -p >"$session/wineserver.log" 2>&1
wineboot -i >/dev/null 2>&1  # waits for the prefix to be ready
# Wine's own fonts (Debian package fonts-wine): its caption buttons, symbols
# and dialogs draw with Marlett, Symbol and Tahoma, which this Wine does not
# find where the package puts them.
cp -n /usr/share/wine/fonts/*.ttf "$WINEPREFIX/drive_c/windows/Fonts/"
# Xvfb runs no window manager: windows Wine leaves to one would wait for it
# (about 2 s each time a shown window goes), so Wine manages them itself.
wine reg add 'HKCU\Software\Wine\X11 Driver' /v Managed /t REG_SZ /d N /f >/dev/null 2>&1
# A crashing program prints its backtrace and ends, instead of waiting for
# someone to close Wine's crash dialog until ctest's time-out.
wine reg add 'HKCU\Software\Wine\WineDbg' /v ShowCrashDialog /t REG_DWORD /d 0 /f >/dev/null 2>&1

status=0
"$@" || status=$?
# A server that stopped answering during the run tells why in its log.
if ! "$root/tests/server/answers.sh" "$BRI_TEST_SERVER"; then
  echo "with-wine: the test web server ($BRI_TEST_SERVER) no longer answers; the end of its log:" >&2
  tail -n 20 "$session/server/server.log" >&2
  [ "$status" -ne 0 ] || status=1
fi
exit "$status"
