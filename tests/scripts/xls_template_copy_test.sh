#!/usr/bin/env bash
# xls_template_copy_test.sh ROOT: bri_xls_template (cmake/Brinsolate.cmake) in
# a small project, with a stand-in for the template's writer: the build puts
# the template beside the program, puts it back when it is gone (a run killed
# while a test had it aside), and copies a new template over it.
set -uo pipefail
root=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failures=0
mkdir "$work/tree"
cat >"$work/tree/CMakeLists.txt" <<TREE
cmake_minimum_required(VERSION 3.25)
project(Tree LANGUAGES CXX)
include($root/cmake/Brinsolate.cmake)
add_custom_command(OUTPUT \${BRI_XLS_TEMPLATE}
  COMMAND \${CMAKE_COMMAND} -E copy \${PROJECT_SOURCE_DIR}/template.txt \${BRI_XLS_TEMPLATE}
  DEPENDS \${PROJECT_SOURCE_DIR}/template.txt)
add_custom_target(bri_xls_template DEPENDS \${BRI_XLS_TEMPLATE})
add_executable(program main.cpp)
bri_xls_template(program)
TREE
echo 'int main() { return 0; }' >"$work/tree/main.cpp"
echo first >"$work/tree/template.txt"
copy=$work/build/QZXLS.TEM

build() {  # what for
  cmake --build "$work/build" >"$work/out" 2>&1 || { cat "$work/out"; echo "FAILED: the build $1"; exit 1; }
}
expect() {  # contents, what
  if [ "$(cat "$copy" 2>/dev/null)" != "$1" ]; then
    echo "FAILED: $2: the copy holds \"$(cat "$copy" 2>/dev/null || echo "<missing>")\", wanted \"$1\""
    failures=$((failures + 1))
  fi
}

cmake -S "$work/tree" -B "$work/build" -G Ninja >"$work/out" 2>&1 || { cat "$work/out"; echo "FAILED: configure"; exit 1; }
build "of the program"
expect first "the first build"
rm "$copy"
build "after the copy went"
expect first "a build after the copy went"
echo second >"$work/tree/template.txt"
build "of a new template"
expect second "a build with a new template"

[ $failures -eq 0 ] && echo "xls-template-copy: all cases as expected"
exit $((failures > 0))
