#!/usr/bin/env bash
# run-from-private-copy.sh PROGRAM COMMAND...: runs COMMAND with PROGRAM's
# folder copied to a folder of this run's own (below the temporary folder),
# every word of COMMAND that is PROGRAM standing for its copy there, and
# removes the copy afterwards. The Windows tests run so (bri_test): the
# program keeps files beside itself (VOError.log, <program>.log, DIC\) and
# the tests change what lies there (QZXLS.TEM set aside or made read-only,
# the report programs' stand-ins), so two runs of one build at once would
# use each other's files, and a run killed midway would leave them changed.
#
# The copy holds what the build puts beside the program: its files and the
# folders that are no other component's build folder (PayRep\, DidOzov\),
# without CMake's own files. The programs and libraries there are hard
# links (no test writes one, and the linker writes a new file), the rest
# copies.
set -uo pipefail
shopt -s nullglob
program=$1
shift
private=$(mktemp -d "${TMPDIR:-/tmp}/bri_program.XXXXXX") || exit 1
trap 'rm -rf "$private"' EXIT

# What lies beside the program, by kind.
programs=() others=()
for entry in "$(dirname "$program")"/*; do
  name=${entry##*/}
  case $name in
    CMakeFiles | CTestTestfile.cmake | cmake_install.cmake | *.stamp) continue ;;
  esac
  if [ -d "$entry" ]; then
    [ -e "$entry/CTestTestfile.cmake" ] || others+=("$entry")
  elif [[ ${name,,} == *.exe || ${name,,} == *.dll ]]; then
    programs+=("$entry")
  else
    others+=("$entry")
  fi
done
{ ln -t "$private" -- "${programs[@]}" 2>/dev/null || cp --remove-destination -t "$private" -- "${programs[@]}"; } &&
  { ((${#others[@]} == 0)) || cp -r -t "$private" -- "${others[@]}"; } ||
  { echo "run-from-private-copy: cannot copy the folder of $program" >&2; exit 1; }

command=()
for word in "$@"; do
  [ "$word" = "$program" ] && word=$private/${program##*/}
  command+=("$word")
done
"${command[@]}"
