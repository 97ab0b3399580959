#!/usr/bin/env bash
# Goal: the server's folder of a relative build folder (ZENTARA_BUILD_DIR=
# build) is found, and is the one of the same folder written absolutely;
# the walk up its parents used to loop for ever on ".".
# Method: db_home of scripts/lib.sh from a scratch folder, under a timeout.
set -uo pipefail
src=${2:?source folder}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir -p "$work/proj/build"
failures=0
# shellcheck disable=SC1091
relative=$(cd "$work/proj" && timeout 10 bash -c "source '$src/scripts/lib.sh'; db_home build/db-test")
rc=$?
absolute=$(timeout 10 bash -c "source '$src/scripts/lib.sh'; db_home '$work/proj/build/db-test'")
if [ "$rc" != 0 ]; then
  echo "FAIL: db_home of a relative folder did not end (exit $rc)"
  failures=$((failures + 1))
elif [ "$relative" != "$absolute" ]; then
  echo "FAIL: relative '$relative' is not absolute '$absolute'"
  failures=$((failures + 1))
else
  echo "ok: db_home build/db-test = $relative"
fi
[ "$failures" = 0 ]
