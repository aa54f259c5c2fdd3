#!/usr/bin/env bash
# printed_text.sh JOBS OUT: waits until JOBS print jobs have become PDF files
# in BRI_PRINTED_PDF_FOLDER and the printer has nothing left to do, then
# writes their text, oldest first, to OUT: each page ends with a form feed,
# as pdftotext writes it. OUT appears in one piece (renamed into place).
set -euo pipefail
: "${BRI_PRINTED_PDF_FOLDER:?run under with_pdf_printer.sh}"
jobs=$1 out=$2

for _ in $(seq 600); do
  count=$(find "$BRI_PRINTED_PDF_FOLDER" -name '*.pdf' | wc -l)
  [ "$count" -ge "$jobs" ] && [ -z "$(lpstat -o 2>/dev/null)" ] && break
  sleep 0.1
done
: >"$out.part"
while IFS= read -r pdf; do
  pdftotext "$BRI_PRINTED_PDF_FOLDER/$pdf" - >>"$out.part"
done < <(ls -tr "$BRI_PRINTED_PDF_FOLDER" | grep '\.pdf$' || true)
mv "$out.part" "$out"
