#!/usr/bin/env bash
# with_linked_ports.sh PROGRAM ARGS...: runs PROGRAM with a linked pair of
# pseudo-terminals as Wine serial ports: COM5 and COM12 are one end, COM6 the
# other, so a test writes through COM5 and reads the exact bytes on COM6.
# LPT2 is made sure to have no device. Needs WINEPREFIX (scripts/with-wine.sh).
set -euo pipefail
: "${WINEPREFIX:?run under scripts/with-wine.sh}"

dir=$(mktemp -d)
devices="$WINEPREFIX/dosdevices"
socat pty,raw,echo=0,link="$dir/a" pty,raw,echo=0,link="$dir/b" 2>"$dir/socat.log" &
socat_pid=$!
cleanup() {
  rm -f "$devices/com5" "$devices/com6" "$devices/com12"
  kill "$socat_pid" 2>/dev/null || true
  wait "$socat_pid" 2>/dev/null || true
  rm -rf "$dir"
}
trap cleanup EXIT
for _ in $(seq 100); do [ -e "$dir/a" ] && [ -e "$dir/b" ] && break; sleep 0.05; done

ln -sfn "$dir/a" "$devices/com5"
ln -sfn "$dir/a" "$devices/com12"
ln -sfn "$dir/b" "$devices/com6"
rm -f "$devices/lpt2"
"$@"
