#!/bin/bash
# Runs the test program (the emulator and its arguments follow), then reads
# the workbook its export test left behind with an independent reader
# (Debian's python3-xlrd) and compares its cells with what the test expects.
set -u
check_dir=$(mktemp -d)
trap 'rm -rf "$check_dir"' EXIT
export BRI_EXPORT_CHECK_DIR="$check_dir"
"$@"
status=$?
[ $status -eq 0 ] || exit $status
/usr/bin/python3 "$(dirname "$0")/read_exports.py" "$check_dir/lvexport.xls" "$check_dir/lvexport.expected"
