#!/usr/bin/env bash
# run.sh [PASSES] [LIMIT_SECONDS]: the progress window's loop pass (queue-only
# pass, second info line, bar) PASSES times (default 100000) under Wine;
# fails when it takes longer than LIMIT_SECONDS (default 3).
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)

"$root/scripts/build-program.sh" 4 progress_bench >/dev/null
"$root/scripts/with-wine.sh" wine "$root/build/win64/tests/utility/progress_bench.exe" "${1:-100000}" "${2:-3}"
