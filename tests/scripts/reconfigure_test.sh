#!/usr/bin/env bash
# The run and test commands configure their build folder on every start:
# configuring a Windows build folder again must neither warn that the named
# toolchain went unused nor rewrite the precompiled headers' source, which
# would compile both precompiled headers' objects again.
set -uo pipefail
root=$1
dir=$(mktemp -d)
trap 'rm -rf "$dir"' EXIT
cd "$root" || exit 1
configure() {  # as the README's build command names the toolchain: from the repository
  cmake -S . -B "$dir/build" -G Ninja -DCMAKE_TOOLCHAIN_FILE=cmake/toolchain-mingw64.cmake \
    -DCMAKE_BUILD_TYPE=Release -DBRI_TESTS=OFF >"$dir/out.txt" 2>"$dir/err.txt"
}
configure || { cat "$dir/err.txt"; echo "FAILED: the first configuration"; exit 1; }
written=$(stat -c %y "$dir/build/bri_pch.cpp")
configure || { cat "$dir/err.txt"; echo "FAILED: the second configuration"; exit 1; }
failures=0
if grep -q "not used" "$dir/err.txt"; then
  cat "$dir/err.txt"
  echo "FAILED: the second configuration warns of an unused variable"
  failures=1
fi
if [ "$(stat -c %y "$dir/build/bri_pch.cpp")" != "$written" ]; then
  echo "FAILED: the second configuration wrote the precompiled headers' source again"
  failures=1
fi
[ $failures -eq 0 ] && echo "reconfigure: nothing warned, nothing rewritten"
exit $failures
