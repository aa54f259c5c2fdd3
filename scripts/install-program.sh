#!/usr/bin/env bash
# install-program.sh BUILD_DIR FOLDER: installs the built 64-bit program into
# FOLDER (a folder of the Wine prefix in WINEPREFIX) as a counter has it: the
# program, the simulated card reader (ACR120U.DLL, acr120card.exe and one
# factory card "factory" in Cards\), the report runtime RPIND309.DLL, the
# report forms in PayRep\ and the slide show's pictures in DidOzov\.
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
build=$1 folder=$2
: "${WINEPREFIX:?install-program.sh needs WINEPREFIX}"

mkdir -p "$folder/PayRep"
cp "$build/src/program/Brinsolate.exe" "$build/tests/reader/ACR120U.DLL" "$build/tests/reader/acr120card.exe" \
   "$build/src/platform/report/RPIND309.DLL" "$folder/"
cp "$root"/resources/PayRep/*.rp3 "$folder/PayRep/"
cp -r "$build/src/program/DidOzov" "$folder/"
if ! ls "$folder/Cards/"*.card >/dev/null 2>&1; then
  (cd "$folder" && env -u BRINSOLATE_CARD_FOLDER wine acr120card.exe create factory >/dev/null)
fi
