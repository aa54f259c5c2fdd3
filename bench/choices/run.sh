#!/usr/bin/env bash
# run.sh: the slide show's tick (decode of a 1920 x 1080 JPEG plus paint)
# under Wine, built in the 64-bit test build. The balance station needs a
# tick well below its 3000 ms period; the target is under 150 ms.
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)
"$root/scripts/build-program.sh" 4 slide_show_bench >/dev/null
"$root/scripts/with-wine.sh" wine "$root/build/win64/tests/graphics/pictures/slide_show_bench.exe"
