#!/usr/bin/env bash
# with_file_size_limit.sh PROGRAM ARGS...: runs PROGRAM (under Wine too) with
# no file it writes growing past 64 KiB (or BRI_FILE_SIZE_LIMIT bytes, a
# multiple of 1024, when it is set), as on a full disk: a write that would
# grow a file past it is cut short and fails, and the signal it would raise is
# ignored. The program finds the limit in BRI_FILE_SIZE_LIMIT (bytes).
set -euo pipefail
export BRI_FILE_SIZE_LIMIT=${BRI_FILE_SIZE_LIMIT:-65536}
trap '' XFSZ
ulimit -f $((BRI_FILE_SIZE_LIMIT / 1024))
"$@"
