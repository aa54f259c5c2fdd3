#!/usr/bin/env bash
# with_diskette.sh PROGRAM ARGS...: runs PROGRAM with drive A: of the Wine
# prefix on an empty temporary folder, a diskette that is always ready.
# Needs WINEPREFIX (scripts/with-wine.sh).
set -euo pipefail
: "${WINEPREFIX:?run under scripts/with-wine.sh}"

diskette=$(mktemp -d)
drive="$WINEPREFIX/dosdevices/a:"
cleanup() {
  rm -f "$drive"
  rm -rf "$diskette"
}
trap cleanup EXIT
ln -sfn "$diskette" "$drive"
"$@"
