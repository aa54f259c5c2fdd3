#!/usr/bin/env bash
# check_layers_test.sh ROOT: scripts/check-layers.sh against a small tree of
# three layers, one include per case, and against this repository as it is
# and with one include that breaks a pair of layers.
set -uo pipefail
root=$1
script=$root/scripts/check-layers.sh
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failures=0

# A tree of the layers low (tier 1), mid (2) and high (3) in which
# src/mid/part/file.cpp holds the one include given.
make_tree() {  # include line
    rm -rf "$work/tree"
    mkdir -p "$work/tree/cmake" "$work/tree/src/low" "$work/tree/src/mid/part" "$work/tree/src/high"
    printf 'low 1 low\nmid 2 mid\nhigh 3 high\n' >"$work/tree/cmake/layers.txt"
    touch "$work/tree/src/low/low.h" "$work/tree/src/mid/mid.h" "$work/tree/src/mid/part/part.h" "$work/tree/src/high/high.h"
    printf '%s\n' "$1" >"$work/tree/src/mid/part/file.cpp"
}

expect() {  # pass|fail, include line
    make_tree "$2"
    if bash "$script" "$work/tree" >"$work/out" 2>&1; then got=pass; else got=fail; fi
    if [ "$got" != "$1" ]; then
        echo "FAILED: $2: expected $1, got $got"; cat "$work/out"
        failures=$((failures + 1))
    fi
}

expect pass '#include "low/low.h"'
expect pass '#include <low/low.h>'
expect pass '#include "part.h"'
expect pass '#include "../mid.h"'
expect pass '#include "./../../low/low.h"'
expect pass '#include <vector>'
expect pass '#include "high.h"'  # no such file beside it or below src/
expect fail '#include "high/high.h"'
expect fail '#include <high/high.h>'
expect fail '  #  include <high/high.h>'
expect fail '#include "../../high/high.h"'
expect fail '#include "../../high/high.h" // a "quoted" note'

# A member is defined in the layer of the header that declares its class:
# src/low/low.h declares LOW, src/mid/mid.h declares MID, and
# src/mid/part/file.cpp holds the one definition given.
expect_member() {  # pass|fail, line of file.cpp
    make_tree '#include "low/low.h"'
    printf 'class LOW {\n};\n' >"$work/tree/src/low/low.h"
    printf 'struct MID : LOW {\n};\n' >"$work/tree/src/mid/mid.h"
    printf '%s\n' "$2" >>"$work/tree/src/mid/part/file.cpp"
    if bash "$script" "$work/tree" >"$work/out" 2>&1; then got=pass; else got=fail; fi
    if [ "$got" != "$1" ]; then
        echo "FAILED: $2: expected $1, got $got"; cat "$work/out"
        failures=$((failures + 1))
    fi
}

expect_member pass 'int MID::Size() const { return 0; }'
expect_member pass '    return LOW::Size();'
expect_member pass 'const int kSize = LOW::Size();'
expect_member fail 'int LOW::Size() const { return 0; }'
expect_member fail 'std::string low::LOW::Name() const {'
expect_member fail 'LOW::~LOW() {}'

# An unplaced file fails too.
make_tree '#include "low/low.h"'
mkdir -p "$work/tree/src/elsewhere" && touch "$work/tree/src/elsewhere/loose.cpp"
if bash "$script" "$work/tree" >/dev/null 2>&1; then
    echo "FAILED: a file in no layer passed"; failures=$((failures + 1))
fi

# The repository passes.
mkdir -p "$work/repo"
cp -r "$root/src" "$root/cmake" "$work/repo/"
if ! bash "$script" "$work/repo" >"$work/out" 2>&1; then
    echo "FAILED: the repository breaks its layers:"; cat "$work/out"; failures=$((failures + 1))
fi
# One include that breaks a pair of layers which once shared a tier and
# included each other: each fails on its own.
breaks() {  # file below src/, include path, what the check must say
    rm -rf "$work/broken" && cp -r "$work/repo" "$work/broken"
    echo "#include <$2>" >>"$work/broken/src/$1"
    if bash "$script" "$work/broken" >"$work/out" 2>&1 || ! grep -q "$(basename "$1"):[0-9]*: $3" "$work/out"; then
        echo "FAILED: src/$1 including $2 passed:"; cat "$work/out"; failures=$((failures + 1))
    fi
}
breaks edits/single_line/single_line_edit.cpp utility/calculator/calculator_window.h \
    'edits (tier [0-9]*) includes utility/calculator/calculator_window.h of utility'
# The server link and the member windows (the session and the members once).
breaks link/server/pages/booking.cpp members/topup/topup_deduct_window.h \
    'link (tier [0-9]*) includes members/topup/topup_deduct_window.h of members'
# The member windows and the program's shell.
breaks members/balance/balance_window.cpp shell/main_window/operator_main_window.h \
    'members (tier [0-9]*) includes shell/main_window/operator_main_window.h of shell'

printf 'bool CONTROL::ISSHOWN() const { return ISVISIBLE(); }\n' >>"$work/repo/src/windows/helpers/subclass_window.cpp"
if bash "$script" "$work/repo" >"$work/out" 2>&1 ||
    ! grep -q 'subclass_window.cpp:[0-9]*: windows defines a member of CONTROL, a class of platform_gui' "$work/out"; then
    echo "FAILED: the windows defining a member of CONTROL passed:"; cat "$work/out"; failures=$((failures + 1))
fi

[ $failures -eq 0 ] && echo "check-layers: all cases as expected"
[ $failures -eq 0 ]
