#!/usr/bin/env bash
# from_drive_c.sh EMULATOR PROGRAM ARGS...: runs PROGRAM from a fresh folder on
# the Wine prefix's drive C:, with the other programs of its build folder
# beside it. The start-up makes its workstation folder at the root of the
# program's drive, which must be the prefix's C: and never the host's root
# (drive Z:). Removes the folder afterwards, and C:\Temp_Pay when it was not
# there before. Needs WINEPREFIX (scripts/with-wine.sh).
set -euo pipefail
: "${WINEPREFIX:?run under scripts/with-wine.sh}"
emulator=$1 program=$2
shift 2

drive_c="$WINEPREFIX/drive_c"
dir=$(mktemp -d "$drive_c/bri-startup.XXXXXX")
workstation_was_there=no
[ -e "$drive_c/Temp_Pay" ] && workstation_was_there=yes
cleanup() {
  rm -rf "$dir"
  [ "$workstation_was_there" = yes ] || rm -rf "$drive_c/Temp_Pay"
}
trap cleanup EXIT

cp "$(dirname "$program")"/*.exe "$dir/"
"$emulator" "$dir/$(basename "$program")" "$@"
