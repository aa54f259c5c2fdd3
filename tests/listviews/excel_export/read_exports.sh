#!/bin/bash
# Runs a test program (the emulator, if any, and its arguments follow) with
# BRI_EXPORT_CHECK_DIR set, then reads every workbook it left there with an
# independent reader (Debian's python3-xlrd) and compares the cells with the
# ".expected" file the test wrote beside it.
set -u
check_dir=$(mktemp -d)
trap 'rm -rf "$check_dir"' EXIT
export BRI_EXPORT_CHECK_DIR="$check_dir"
"$@"
status=$?
[ $status -eq 0 ] || exit $status
/usr/bin/python3 "$(dirname "$0")/read_exports.py" "$check_dir"
