#!/usr/bin/env bash
# with_counter.sh BUILD_DIR PROGRAM ARGS...: runs PROGRAM (the day's driver)
# beside a counter: the program freshly installed as C:\CounterDay with the
# simulated reader and a factory card, the customer display's linked serial
# ports and the PDF printer. Needs scripts/with-wine.sh around it.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
root=$(cd "$here/../.." && pwd)
build=$1; shift
: "${WINEPREFIX:?run under scripts/with-wine.sh}"

folder="$WINEPREFIX/drive_c/CounterDay"
rm -rf "$folder" "$WINEPREFIX/drive_c/Temp_Pay"
"$root/scripts/install-program.sh" "$build" "$folder"
export BRI_DAY_PROGRAM_FOLDER='C:\CounterDay'
exec bash "$root/tests/platform/report/with_pdf_printer.sh" bash "$root/tests/devices/with_linked_ports.sh" "$@"
