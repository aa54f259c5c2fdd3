#!/usr/bin/env bash
# Builds and runs every test: the native portable core under the sanitizers,
# the Windows program and its tests under Wine, and compiles the 32-bit
# shipping program. Extra arguments go to both ctest runs (for example -R Json).
set -uo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
cd "$root"
jobs=$(nproc)

"$root/scripts/ensure-packages.sh" || exit 1

echo "== check: includes follow the layers"
"$root/scripts/check-layers.sh" || exit 1
echo "== check: the code is formatted"
"$root/scripts/check-format.sh" || exit 1

source "$root/scripts/ccache-launcher.sh"

configure_and_build() {  # dir, cmake arguments...
  local dir=$1; shift
  cmake -S . -B "$dir" -G Ninja "${launcher[@]}" "$@" >/dev/null || return 1
  cmake --build "$dir" -j "$jobs" || return 1
}

echo "== build: native portable core (sanitizers)"
configure_and_build build/native -DCMAKE_BUILD_TYPE=Debug || exit 1
echo "== build: win64 (tests run under Wine)"
# Configured as the run command configures it, by the same script, so that
# neither compiles again what the other compiled.
"$root/scripts/build-program.sh" "$jobs" all || exit 1
# Compiled without optimisation and as a unity build (the sources of a
# target compiled together): here it only proves that the 32-bit build
# compiles and links, and that is the longest part of the run otherwise.
echo "== build: win32 shipping program (compile only)"
configure_and_build build/win32 -DCMAKE_TOOLCHAIN_FILE=cmake/toolchain-mingw32.cmake -DCMAKE_BUILD_TYPE= -DBRI_TESTS=OFF \
  -DCMAKE_UNITY_BUILD=ON || exit 1

# Every source and header compiled on its own (syntax only), in each build
# that compiles it: the unity batches hide a file that leans on what an
# earlier file of its batch brought in, and the native build does not see
# a portable file's Windows branches. It runs at the lowest priority while
# the tests run, mostly beside the Windows tests, which keep one core busy
# at a time. A run for some tests only (arguments) leaves it out.
alone=0
if (($# == 0)); then
  echo "== check: every source and header compiles on its own (beside the tests)"
  alone_log=$(mktemp)
  nice -n 19 python3 "$root/scripts/check-compiles-alone.py" -j "$jobs" build/native build/win64 >"$alone_log" 2>&1 &
  alone_pid=$!
fi

echo "== test: native"
ctest --test-dir build/native --output-on-failure -j "$jobs" "$@"
native=$?

echo "== test: Windows, under Wine"
# One at a time: the Windows tests share one display and one keyboard focus,
# and a test that types into its window must not lose the focus to another's.
"$root/scripts/with-wine.sh" ctest --test-dir build/win64 --output-on-failure "$@"
windows=$?

if (($# == 0)); then
  echo "== check: every source and header compiles on its own"
  wait "$alone_pid"
  alone=$?
  cat "$alone_log"
  rm -f "$alone_log"
fi

[ $native -eq 0 ] && [ $windows -eq 0 ] && [ $alone -eq 0 ]
