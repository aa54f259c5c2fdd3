#!/usr/bin/env bash
# with_ports_and_printer.sh PROGRAM ARGS...: PROGRAM with the linked serial
# ports of the display tests and the PDF printer of the report tests.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
tests=$(cd "$here/../.." && pwd)
exec bash "$tests/platform/report/with_pdf_printer.sh" bash "$tests/devices/with_linked_ports.sh" "$@"
