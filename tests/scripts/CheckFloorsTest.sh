#!/usr/bin/env bash
# Goal: scripts/check-floors reports an include written relative to the
# including file that climbs to a higher floor, and a top folder of C++
# sources that is on no floor; an include that lands beside the including
# file counts for that file's folder; a symbolic link among the sources is
# reported; the real tree is clean.
# Method: the script over a throwaway tree, then over the source folder.
set -uo pipefail
src=${2:?source folder}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }

put() { mkdir -p "$work/tree/$(dirname "$1")"; printf '%s\n' "$2" > "$work/tree/$1"; }
put app/Main.h '#pragma once'
put core/Clock.cpp '#include "../app/Main.h"'
put core/Clock.h '#pragma once'
put loan/Loan.h '#pragma once'
put reports/loan/Listing.cpp '#include "../../loan/Loan.h"'
put loan/reports/Own.h '#pragma once'
put loan/Screen.cpp '#include "reports/Own.h"'
put platform/db/Sql.cpp '#include "./detail/Pool.h"
#include "../../core/Clock.h"'
put platform/db/detail/Pool.h '#pragma once'
put newarea/Thing.cpp '#include "core/Clock.h"'
put docs/notes.md 'no sources here'
put tests/core/ClockTest.cpp '#include "app/Main.h"'
ln -s ../app "$work/tree/core/applink"

out=$(bash "$src/scripts/check-floors" "$work/tree")
rc=$?
echo "$out"
[ "$rc" = 1 ] || fail "the throwaway tree passed (exit $rc)"
expect() { grep -qxF -- "$1" <<<"$out" || fail "not reported: $1"; }
refuse() { ! grep -qF -- "$1" <<<"$out" || fail "reported: $1"; }
expect 'core/Clock.cpp:1: app/Main.h: core/ (floor 1) includes app/ (floor 4)'
expect 'newarea/: C++ sources in a top folder on no floor'
expect '1 top folder(s) on no floor'
expect '2 include(s) against the floors'
expect 'core/applink: a symbolic link among the sources'
expect '1 symbolic link(s) among the sources'
# Beside the including file, not the reports' folder; a same-floor climb.
refuse 'loan/Screen.cpp'
refuse 'reports/loan/Listing.cpp'
refuse 'docs/'
refuse 'tests/'
expect 'platform/db/Sql.cpp:2: core/Clock.h: platform/ (floor 0) includes core/ (floor 1)'

real=$(bash "$src/scripts/check-floors" "$src")
rc=$?
echo "$real"
[ "$rc" = 0 ] || fail "the source tree has includes against the floors (exit $rc)"
[ "$failures" = 0 ]
