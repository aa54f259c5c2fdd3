#!/usr/bin/env bash
# Builds the 64-bit program in build/win64:
#   bash scripts/build-program.sh [JOBS [TARGET...]]
# JOBS is every core unless given; the targets are the program and what the
# run command installs beside it unless given. It installs the missing
# packages first. The folder is configured every time, as the run command
# (which builds through this script) and the test command configure it:
# through ccache once earlier builds filled its cache, so a folder
# configured before ccache had a cache takes it up too, and none of the
# three compiles again what another one compiled.
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
cd "$root"
jobs=${1:-$(nproc)}
[[ $jobs =~ ^[1-9][0-9]*$ ]] || { echo "usage: $0 [JOBS [TARGET...]]" >&2; exit 2; }
(($# == 0)) || shift
targets=("$@")
((${#targets[@]})) || targets=(Brinsolate acr120u acr120card rpind309)

"$root/scripts/ensure-packages.sh"
source "$root/scripts/ccache-launcher.sh"
cmake -S . -B build/win64 -G Ninja "${launcher[@]}" -DCMAKE_TOOLCHAIN_FILE=cmake/toolchain-mingw64.cmake \
  -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build build/win64 -j "$jobs" --target "${targets[@]}"
