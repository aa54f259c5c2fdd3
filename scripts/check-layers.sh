#!/usr/bin/env bash
# check-layers.sh [ROOT]: fails when a file below src/ includes a header of a
# layer above its own, or lies in no layer. The layers, their tiers and
# folders are those of cmake/layers.txt; ROOT defaults to this repository.
# src/program holds the program's entry point, which stands on every layer.
set -euo pipefail
root=${1:-$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)}
cd "$root"

# file:line:#include "path" for every quoted include (grep exits 1 on none).
{ grep -rnE --include='*.h' --include='*.cpp' --include='*.rc' '^[[:space:]]*#[[:space:]]*include[[:space:]]*"' src || true; } |
awk -v table=cmake/layers.txt '
BEGIN {
    while ((getline line < table) > 0) {
        sub(/#.*/, "", line)
        n = split(line, field)
        if (n < 3 || field[1] == "portable") continue
        tier[field[1]] = field[2]
        for (i = 3; i <= n; i++) layer[field[i]] = field[1]
    }
}
# The layer of a path below src/: that of its nearest folder in the table.
function layer_of(path,    dir) {
    dir = path
    while (sub(/\/[^\/]*$/, "", dir))
        if (dir in layer) return layer[dir]
    return ""
}
{
    split($0, part, ":")
    file = part[1]; line = part[2]
    included = $0; sub(/^[^"]*"/, "", included); sub(/".*$/, "", included)
    if (file ~ /^src\/program\//) next
    from = layer_of(substr(file, 5))
    if (from == "") {
        if (!(file in unplaced)) print file ": in no layer of cmake/layers.txt"
        unplaced[file] = 1; bad = 1
        next
    }
    to = layer_of(included)
    if (to != "" && tier[to] + 0 > tier[from] + 0) {
        print file ":" line ": " from " (tier " tier[from] ") includes " included " of " to " (tier " tier[to] ")"
        bad = 1
    }
}
END {
    if (bad) {
        print "check-layers: a layer includes only its own tier and those below (cmake/layers.txt, docs/architecture.md \"Layers\")"
        exit 1
    }
}'
