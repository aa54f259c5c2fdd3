#!/usr/bin/env bash
# check-format.sh [--all]: fails when a C++ file is not as .clang-format
# writes it (clang-format --dry-run --Werror). On a branch, the files that
# differ from the branch point with main (committed or not, and new ones);
# on main, with no main branch, or with --all, every file of the tree.
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
cd "$root"
command -v clang-format >/dev/null || { echo "check-format: clang-format is missing (scripts/packages.txt)"; exit 1; }

patterns=('*.cpp' '*.h')
files=()
base=""
if [ "${1:-}" != "--all" ] && git rev-parse -q --verify main >/dev/null &&
    [ "$(git rev-parse HEAD)" != "$(git rev-parse main)" ]; then
    base=$(git merge-base HEAD main)
fi
if [ -n "$base" ]; then
    listed=$(git diff --name-only "$base" -- "${patterns[@]}"; git ls-files --others --exclude-standard -- "${patterns[@]}")
else
    listed=$(git ls-files --cached --others --exclude-standard -- "${patterns[@]}")
fi
# Files moved or deleted since are not there to check.
for file in $listed; do [ -f "$file" ] && files+=("$file"); done
[ ${#files[@]} -eq 0 ] && exit 0
if ! printf '%s\0' "${files[@]}" | xargs -0 -n 64 -P "$(nproc)" clang-format --dry-run --Werror; then
    echo "check-format: format the files above with clang-format -i (an X-macro list may keep its own layout between // clang-format off and on)"
    exit 1
fi
