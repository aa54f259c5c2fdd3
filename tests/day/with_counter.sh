#!/usr/bin/env bash
# with_counter.sh BUILD_DIR PROGRAM ARGS...: runs PROGRAM (the day's driver)
# beside a counter: the program freshly installed as C:\CounterDay with the
# simulated reader and a factory card, the customer display's linked serial
# ports and the PDF printer. The balance-check station beside the counter is
# a second PC with its own copy of the program and its own reader: a second
# installation, C:\BalanceStation. Needs scripts/with-wine.sh around it.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
root=$(cd "$here/../.." && pwd)
build=$1; shift
: "${WINEPREFIX:?run under scripts/with-wine.sh}"

folder="$WINEPREFIX/drive_c/CounterDay" station="$WINEPREFIX/drive_c/BalanceStation"
# The workstation folder of both installations: the drive's Temp_Pay.
workstation="$WINEPREFIX/drive_c/Temp_Pay"
# The counter goes with the day: the tests after it share the Wine prefix,
# and the programs they start from drive C: use the same workstation folder.
cleanup() { rm -rf "$folder" "$station" "$workstation"; }
trap cleanup EXIT
cleanup
"$root/scripts/install-program.sh" "$build" "$folder"
"$root/scripts/install-program.sh" "$build" "$station"
export BRI_DAY_PROGRAM_FOLDER='C:\CounterDay' BRI_DAY_STATION_FOLDER='C:\BalanceStation'
bash "$root/tests/platform/report/with_pdf_printer.sh" bash "$root/tests/devices/with_linked_ports.sh" "$@"
