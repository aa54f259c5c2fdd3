#!/usr/bin/env bash
# with_pdf_printer.sh PROGRAM ARGS...: runs PROGRAM with a PDF printer as the
# default printer. A private CUPS server (its own folder and socket, nothing
# of the machine's CUPS) holds one cups-pdf queue; the printed PDF files land
# in the folder named by BRI_PRINTED_PDF_FOLDER (a fresh one unless it is set).
# Wine asks CUPS_SERVER for its printers, so the queue is the Wine prefix's
# default printer. BRI_PDF_QUEUE names the queue (one name per run unless it
# is set), for a prefix that is kept from run to run.
set -euo pipefail

dir=$(mktemp -d /tmp/bri-cups.XXXXXX)
chmod 755 "$dir"
queue="${BRI_PDF_QUEUE:-BrinsolatePDF$$}"
out="${BRI_PRINTED_PDF_FOLDER:-$dir/pdf}"
# cups-pdf reads a queue's own settings only from /etc/cups; the file is
# named after this run's queue and removed with it.
queue_conf="/etc/cups/cups-pdf-$queue.conf"
cupsd_pid=""
cleanup() {
  [ -n "$cupsd_pid" ] && kill "$cupsd_pid" 2>/dev/null || true
  [ -n "$cupsd_pid" ] && wait "$cupsd_pid" 2>/dev/null || true
  rm -f "$queue_conf"
  rm -rf "$dir"
}
trap cleanup EXIT

mkdir -p "$dir/spool/tmp" "$dir/cache" "$dir/state" "$dir/log" "$out" "$dir/pdf-spool" "$dir/ppd"
chmod 1777 "$out" "$dir/pdf-spool"
chmod 710 "$dir/spool"; chgrp lp "$dir/spool" "$dir/spool/tmp"; chmod 1770 "$dir/spool/tmp"
cat >"$dir/cupsd.conf" <<CONF
Listen $dir/cups.sock
LogLevel warn
WebInterface No
Browsing No
DefaultAuthType None
<Location />
  Order allow,deny
  Allow all
</Location>
<Location /admin>
  Order allow,deny
  Allow all
</Location>
CONF
cat >"$dir/cups-files.conf" <<CONF
ServerRoot $dir
RequestRoot $dir/spool
TempDir $dir/spool/tmp
CacheDir $dir/cache
StateDir $dir/state
AccessLog $dir/log/access_log
ErrorLog $dir/log/error_log
PageLog $dir/log/page_log
FileDevice No
Sandboxing Relaxed
CONF
cat >"$queue_conf" <<CONF
Out $out
AnonDirName $out
Spool $dir/pdf-spool
Log $dir/log
LogType 1
UserUMask 0022
CONF

/usr/sbin/cupsd -f -c "$dir/cupsd.conf" -s "$dir/cups-files.conf" &
cupsd_pid=$!
export CUPS_SERVER="$dir/cups.sock"
# lpstat -r answers 0 whether or not the scheduler runs: its text tells. A
# loaded machine may take seconds to start cupsd.
for _ in $(seq 600); do
  [ "$(lpstat -r 2>/dev/null)" = "scheduler is running" ] && break
  kill -0 "$cupsd_pid" 2>/dev/null || break
  sleep 0.05
done
if ! { lpadmin -p "$queue" -v "cups-pdf:/$queue" -P /usr/share/ppd/cups-pdf/CUPS-PDF_opt.ppd -E && lpadmin -d "$queue"; } \
     2>"$dir/log/lpadmin.log"; then
  cat "$dir/log/lpadmin.log" "$dir/log/error_log" >&2 2>/dev/null || true
  exit 1
fi

export BRI_PRINTED_PDF_FOLDER="$out"
"$@"
