#!/usr/bin/env bash
# run_from_private_copy_test.sh ROOT: scripts/run-from-private-copy.sh with a
# made-up build folder and a "program" (a shell script) that changes its
# folder as the Windows tests do: sets the template aside, writes a log,
# makes a report form read-only. Its copy holds what the build put beside
# it and nothing of CMake or of another component; the build folder stays as
# it was, also while one run holds its template aside and another runs, and
# after a run killed midway; the program's exit code comes back; no copy is
# left behind by a run that ends.
set -uo pipefail
root=$1
script=$root/scripts/run-from-private-copy.sh
work=$(mktemp -d)
held=""
cleanup() {
  [ -n "$held" ] && kill -KILL -- -"$held" 2>/dev/null
  rm -rf "$work"
}
trap cleanup EXIT
export TMPDIR=$work/tmp
mkdir -p "$TMPDIR"
failures=0
fail() { echo "FAILED: $*"; failures=$((failures + 1)); }

build=$work/build/tests/x
mkdir -p "$build/CMakeFiles/x.dir" "$build/PayRep" "$build/other/CMakeFiles"
cat >"$build/x_test.exe" <<'PROGRAM'
#!/usr/bin/env bash
# The program: changes its folder, lists it into $1, holds still when asked to
# (until killed), and ends with the exit code asked for.
set -e
folder=$(dirname "$0")
mv "$folder/QZXLS.TEM" "$folder/QZXLS.aside"
echo "a report" >>"$folder/VOError.log"
chmod a-w "$folder/PayRep/Form.rp3"
(cd "$folder" && find . | sort) >"$1"
if [ "$2" = hold ]; then mkfifo "$1.held"; read -r _ <"$1.held"; fi
exit "$3"
PROGRAM
echo template >"$build/QZXLS.TEM"
echo form >"$build/PayRep/Form.rp3"
echo library >"$build/ACR120U.DLL"
touch "$build/CTestTestfile.cmake" "$build/cmake_install.cmake" "$build/x_payrep.stamp" "$build/CMakeFiles/x.dir/a.obj"
touch "$build/other/CTestTestfile.cmake" "$build/other/other_test.exe"
state() { (cd "$work/build" && find . -printf '%p %m %s\n' | sort && cat tests/x/QZXLS.TEM); }
state >"$work/before"

run() {  # listing, hold|end, exit code
  bash "$script" "$build/x_test.exe" bash "$build/x_test.exe" "$work/$1" "$2" "$3"
}

run listing end 0 || fail "a run that passes: exit $?"
printf '%s\n' . ./ACR120U.DLL ./PayRep ./PayRep/Form.rp3 ./QZXLS.aside ./VOError.log ./x_test.exe >"$work/wanted"
diff "$work/wanted" "$work/listing" || fail "the copy holds other files than what the build put beside the program"
state | diff "$work/before" - || fail "a run changed the build folder"
run listing end 3
[ $? -eq 3 ] || fail "the program's exit code 3 did not come back"
[ -z "$(ls "$TMPDIR")" ] || fail "runs that ended left their copies: $(ls "$TMPDIR")"

# One run holds its template aside (its own session: killed as a whole below).
setsid bash "$script" "$build/x_test.exe" bash "$build/x_test.exe" "$work/held" hold 0 &
held=$!
for _ in $(seq 100); do [ -e "$work/held.held" ] && break; sleep 0.1; done
[ -e "$work/held.held" ] || fail "the held run did not get to its hold"
run second end 0 || fail "a run beside a run that holds its template aside: exit $?"
kill -KILL -- -"$held"
wait "$held" 2>/dev/null
held=""
state | diff "$work/before" - || fail "a run killed midway changed the build folder"
run after end 0 || fail "the run after a killed one: exit $?"

[ $failures -eq 0 ] && echo "run-from-private-copy: all cases as expected"
exit $((failures > 0))
