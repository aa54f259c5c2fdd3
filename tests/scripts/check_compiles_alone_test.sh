#!/usr/bin/env bash
# check_compiles_alone_test.sh ROOT: scripts/check-compiles-alone.py on a small
# project built with CMake and Ninja: a library of one unity batch whose
# sources and headers carry every C++ suffix, a build tool and a fuzz target
# that the build compiles by commands of their own. The built project passes;
# a source of any suffix that nothing builds (also one named like a fuzz
# target or a tool's main.cpp), a header of any suffix that nothing includes,
# and a source or header of any suffix that leans on an earlier include fail.
set -uo pipefail
root=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
tree=$work/tree
failures=0

mkdir -p "$tree/scripts" "$tree/src" "$tree/tools/tool" "$tree/tests/x/fuzz"
cp "$root/scripts/check-compiles-alone.py" "$tree/scripts/"
cat >"$tree/CMakeLists.txt" <<'EOF'
cmake_minimum_required(VERSION 3.25)
project(Tree LANGUAGES CXX)
set(CMAKE_EXPORT_COMPILE_COMMANDS ON)
add_library(parts STATIC src/first.cpp src/second.cc src/third.cxx src/fourth.c++ src/fifth.C)
set_target_properties(parts PROPERTIES UNITY_BUILD ON)
# Compiled as the build tools and the fuzz targets are: by commands of their own.
add_custom_command(OUTPUT tool
  COMMAND ${CMAKE_CXX_COMPILER} -o tool ${PROJECT_SOURCE_DIR}/tools/tool/main.cpp ${PROJECT_SOURCE_DIR}/tools/tool/helper.cpp
  DEPENDS ${PROJECT_SOURCE_DIR}/tools/tool/main.cpp ${PROJECT_SOURCE_DIR}/tools/tool/helper.cpp)
add_custom_command(OUTPUT built_fuzz.o
  COMMAND ${CMAKE_CXX_COMPILER} -c ${PROJECT_SOURCE_DIR}/tests/x/fuzz/built_fuzz.cpp -o built_fuzz.o
  DEPENDS ${PROJECT_SOURCE_DIR}/tests/x/fuzz/built_fuzz.cpp)
add_custom_target(separate ALL DEPENDS tool built_fuzz.o)
EOF
# Each source includes base.h first, so that its header is checked alone and
# not only as the first include of the source.
printf '#pragma once\nusing Text = const char*;\n' >"$tree/src/base.h"
part() {  # source, header, function
    printf '#pragma once\n#include "base.h"\ninline Text %s() { return "%s"; }\n' "$3" "$3" >"$tree/src/$2"
    printf '#include "base.h"\n#include "%s"\nText %sAgain() { return %s(); }\n' "$2" "$3" "$3" >"$tree/src/$1"
}
part first.cpp first.h First
part second.cc second.hpp Second
part third.cxx third.hh Third
part fourth.c++ fourth.hxx Fourth
part fifth.C fifth.h Fifth
printf 'int Helper() { return 1; }\n' >"$tree/tools/tool/helper.cpp"
printf 'int Helper();\nint main() { return Helper() - 1; }\n' >"$tree/tools/tool/main.cpp"
printf 'int LLVMFuzzerTestOneInput(const char*, unsigned long) { return 0; }\n' >"$tree/tests/x/fuzz/built_fuzz.cpp"
if ! { cmake -S "$tree" -B "$tree/build" -G Ninja && cmake --build "$tree/build"; } >"$work/out" 2>&1; then
    cat "$work/out"; echo "FAILED: the small project does not build"; exit 1
fi

check() {  # pass|fail, what, a line the check must print (for fail)
    local got=pass
    python3 "$tree/scripts/check-compiles-alone.py" -j 2 "$tree/build" >"$work/out" 2>&1 || got=fail
    [ "$got" = fail ] && [ "$1" = fail ] && ! grep -qF -- "$3" "$work/out" && got="fail without that line"
    if [ "$got" != "$1" ]; then
        echo "FAILED: $2: expected $1${3:+ with \"$3\"}, got $got:"; cat "$work/out"
        failures=$((failures + 1))
    fi
}

check pass "the built project, its tool and fuzz target compiled by commands of their own"

for file in src/loose.cpp src/loose.cc src/loose.cxx src/loose.c++ src/loose.C \
    tests/x/fuzz/orphan_fuzz.cpp tools/zz/main.cpp; do
    mkdir -p "$(dirname "$tree/$file")"
    printf 'int Loose() { return 0; }\n' >"$tree/$file"
    check fail "an unbuilt $file" "$file: no build compiles it"
    rm -rf "$tree/$file" "$tree/tools/zz"
done

for header in lone.h lone.hpp lone.hh lone.hxx; do
    printf '#pragma once\n' >"$tree/src/$header"
    check fail "src/$header, which nothing includes" "src/$header: no build includes it"
    rm "$tree/src/$header"
done

# A source without its includes leans on the batch's first source; a header
# without base.h on its includer.
for file in src/second.cc src/third.cxx src/fourth.c++ src/fifth.C src/first.h src/second.hpp src/third.hh src/fourth.hxx; do
    cp "$tree/$file" "$work/kept"
    case $file in
    *.h*) grep -v '^#include "base.h"' "$work/kept" >"$tree/$file" ;;
    *) grep -v '^#include' "$work/kept" >"$tree/$file" ;;
    esac
    check fail "$file without its includes" "$file does not compile on its own"
    cp "$work/kept" "$tree/$file"
done

[ $failures -eq 0 ] && echo "check-compiles-alone: all cases as expected"
[ $failures -eq 0 ]
