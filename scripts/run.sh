#!/usr/bin/env bash
# Builds the 64-bit program and runs it under Wine against the local test web
# server (tests/server) with its demo data: the login opens with the server's
# address filled in (demo user "demo", password "demo123", web code
# "DEMO-WEBCODE-2024"), then the main window. Arguments go to the program
# (for example /CEKSALDO for the balance-check station).
#
# Everything it keeps lies in build/run/ (delete it to start afresh):
#   prefix/   the Wine prefix; the program is installed as C:\Brinsolate\
#             with the simulated card reader (ACR120U.DLL, acr120card.exe and
#             one factory card in Cards\), "PayRep", the slide show's
#             pictures in "DidOzov" and RPIND309.DLL, so its
#             workstation folder C:\Temp_Pay lies inside the prefix too
#   server/   the web server's databases and log
#   printed/  what the program prints: receipts and statements as PDF files
#             (a private CUPS queue with cups-pdf is the prefix's default
#             printer while the program runs)
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
cd "$root"
run="$root/build/run"

echo "== build: the program (win64)"
"$root/scripts/build-program.sh"

export WINEPREFIX="$run/prefix" WINEARCH=win64 WINEDEBUG=-all
export WINEDLLOVERRIDES="mscoree,mshtml=;winemenubuilder.exe=d"
export LANG=en_US.UTF-8 LC_ALL=en_US.UTF-8  # Wine takes code page 1252 from it

xvfb_pid=""
cleanup() {
  "$root/tests/server/stop.sh" "$run/server"
  if [ -n "$xvfb_pid" ]; then
    wineserver -k >/dev/null 2>&1 || true
    kill "$xvfb_pid" >/dev/null 2>&1 || true
  fi
}
trap cleanup EXIT

if [ -z "${DISPLAY:-}" ]; then
  mkdir -p "$run"
  source "$root/scripts/private-display.sh"
  start_private_display 90 1280x1024x24 "$run/xvfb.log" || { echo "run: no display, and Xvfb could not start" >&2; exit 1; }
  echo "== no display: the program runs on the virtual display $DISPLAY (Xvfb)"
  echo "   to watch it:  x11vnc -display $DISPLAY -localhost  (Debian package x11vnc), then a VNC viewer on localhost:5900"
  # Not xwd: it draws a window that lies wholly inside another one (the
  # web-code window over the login) as a black box.
  echo "   a screenshot: import -display $DISPLAY -window root screen.png  (Debian package imagemagick)"
fi

if [ ! -d "$WINEPREFIX" ]; then
  echo "== making the Wine prefix $WINEPREFIX"
  mkdir -p "$WINEPREFIX"
  wineboot -i >/dev/null 2>&1
fi
# Wine's own fonts (Debian package fonts-wine): its caption buttons, symbols
# and dialogs draw with Marlett, Symbol and Tahoma, which this Wine does not
# find where the package puts them.
cp -n /usr/share/wine/fonts/*.ttf "$WINEPREFIX/drive_c/windows/Fonts/"
# Without a window manager (the own Xvfb, or a bare X server given as
# DISPLAY) Wine manages its windows itself: it frames them, gives the
# keyboard to the active one and maximises. A managed window on a display
# without a manager takes keys only under the pointer and stays as it is.
unmanaged=""
if [ -n "$xvfb_pid" ]; then
  unmanaged=yes
elif python3 "$root/scripts/window-manager-runs.py"; [ $? -eq 1 ]; then
  unmanaged=yes
  echo "== no window manager on $DISPLAY: Wine manages the program's windows itself"
fi
if [ -n "$unmanaged" ]; then
  wine reg add 'HKCU\Software\Wine\X11 Driver' /v Managed /t REG_SZ /d N /f >/dev/null 2>&1
else
  wine reg delete 'HKCU\Software\Wine\X11 Driver' /v Managed /f >/dev/null 2>&1 || true
fi

echo "== installing the program as C:\\Brinsolate"
install="$WINEPREFIX/drive_c/Brinsolate"
"$root/scripts/install-program.sh" build/win64 "$install"

echo "== starting the test web server (demo data in $run/server)"
address=$("$root/tests/server/start.sh" "$run/server")
wine reg add 'HKCU\Software\Morvek\Brinsolate' /v Lokasi /t REG_SZ /d "$address" /f >/dev/null 2>&1
printed="$run/printed"
mkdir -p "$printed"
echo "== running Brinsolate.exe (server $address)"
echo "   receipts and statements print as PDF files to $printed"
cd "$install"
started=$(mktemp)
status=0
BRI_PDF_QUEUE=BrinsolatePDF BRI_PRINTED_PDF_FOLDER="$printed" \
  "$root/tests/platform/report/with_pdf_printer.sh" wine Brinsolate.exe "$@" || status=$?
echo "== the program ended (exit code $status)"
new_pdfs=$(find "$printed" -name '*.pdf' -newer "$started")
rm -f "$started"
if [ -n "$new_pdfs" ]; then
  echo "== printed in this run:"
  echo "$new_pdfs" | sed 's/^/   /'
fi
exit "$status"
