#!/usr/bin/env bash
# check-layers.sh [ROOT]: fails when a file below src/ includes a header of a
# layer above its own, lies in no layer, or defines a member of a class that
# a header of another layer declares (a class's body lives in one library).
# The layers, their tiers and folders are those of cmake/layers.txt; ROOT
# defaults to this repository. src/program holds the program's entry point,
# which stands on every layer.
#
# Every include of a file of src/ counts, however it is written: "a/b.h" and
# <a/b.h> found below src/, and "b.h" or "../a/b.h" found beside the
# including file (where the compiler looks first). A member definition is a
# line of a .cpp file that starts in the first column with CLASS::NAME( (after
# its return type), CLASS being declared at the top of a header below src/.
set -euo pipefail
root=${1:-$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)}
cd "$root"

# First the files below src/ ("file src/a/b.h"), the classes the headers
# declare ("class src/a/b.h:class NAME ..."), the member definitions
# ("member src/a/b.cpp:line:... NAME::MEMBER(...") then file:line:#include
# for every include (grep exits 1 on none).
{
    find src -type f | sed 's/^/file /'
    grep -rE --include='*.h' '^(class|struct)[[:space:]]+[A-Za-z_][A-Za-z0-9_]*([[:space:]]*[:{].*)?$' src |
        sed 's/^/class /' || true
    grep -rnE --include='*.cpp' '^[A-Za-z_][^;]*[A-Za-z0-9_]::~?[A-Za-z_][A-Za-z0-9_]*[[:space:]]*\(' src |
        sed 's/^/member /' || true
    grep -rnE --include='*.h' --include='*.cpp' --include='*.rc' '^[[:space:]]*#[[:space:]]*include[[:space:]]*["<]' src || true
} |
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
/^file / {
    file = substr($0, 6)
    present[file] = 1
    if (file ~ /\.(h|cpp|rc)$/ && file !~ /^src\/program\// && layer_of(substr(file, 5)) == "") {
        print file ": in no layer of cmake/layers.txt"
        bad = 1
    }
    next
}
/^class / {
    line = substr($0, 7)
    file = line; sub(/:.*/, "", file)
    name = line; sub(/^[^:]*:(class|struct)[ \t]+/, "", name); sub(/[^A-Za-z0-9_].*/, "", name)
    from = layer_of(substr(file, 5))
    # A name declared in two layers belongs to neither.
    if (name in class_layer && class_layer[name] != from) class_layer[name] = "-"
    else class_layer[name] = from
    next
}
/^member / {
    members[++member_count] = substr($0, 8)
    next
}
# The layer of a path below src/: that of its nearest folder in the table.
function layer_of(path,    dir) {
    dir = path
    while (sub(/\/[^\/]*$/, "", dir))
        if (dir in layer) return layer[dir]
    return ""
}
# A path with its "." and ".." steps taken.
function normal(path,    n, step, kept, k, i, out) {
    n = split(path, step, "/")
    k = 0
    for (i = 1; i <= n; i++) {
        if (step[i] == "." || step[i] == "") continue
        if (step[i] == ".." && k > 0 && kept[k] != "..") { k--; continue }
        kept[++k] = step[i]
    }
    out = ""
    for (i = 1; i <= k; i++) out = out (i > 1 ? "/" : "") kept[i]
    return out
}
{
    split($0, part, ":")
    file = part[1]; line = part[2]
    written = $0; sub(/^[^"<]*/, "", written)
    quoted = substr(written, 1, 1) == "\""
    written = substr(written, 2); sub(/[">].*$/, "", written)
    if (file ~ /^src\/program\//) next
    from = layer_of(substr(file, 5))
    if (from == "") next  # said above
    # Where the compiler finds it: beside the file (quoted includes only),
    # else below src/; anything else is a system or library header.
    dir = file; sub(/\/[^\/]*$/, "", dir)
    beside = normal(dir "/" written)
    if (quoted && (beside in present)) included = substr(beside, 5)
    else if (("src/" normal(written)) in present) included = normal(written)
    else next
    to = layer_of(included)
    if (to != "" && tier[to] + 0 > tier[from] + 0) {
        print file ":" line ": " from " (tier " tier[from] ") includes " included " of " to " (tier " tier[to] ")"
        bad = 1
    }
}
END {
    for (i = 1; i <= member_count; i++) {
        split(members[i], part, ":")
        file = part[1]; line = part[2]
        if (file ~ /^src\/program\//) continue
        head = members[i]; sub(/^[^:]*:[^:]*:/, "", head); sub(/\(.*/, "", head)
        if (head ~ /=/ || !match(head, /[A-Za-z_][A-Za-z0-9_]*::~?[A-Za-z_][A-Za-z0-9_]*[ \t]*$/)) continue
        name = substr(head, RSTART, RLENGTH); sub(/::.*/, "", name)
        from = layer_of(substr(file, 5))
        if (!(name in class_layer) || class_layer[name] == "-" || from == "" || class_layer[name] == from) continue
        print file ":" line ": " from " defines a member of " name ", a class of " class_layer[name]
        bad = 1
    }
    if (bad) {
        print "check-layers: a layer includes only the tiers below its own, and a class is defined in its own layer (cmake/layers.txt, docs/architecture.md \"Layers\")"
        exit 1
    }
}'
