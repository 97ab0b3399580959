#!/usr/bin/env bash
# Goal: a private server that stops before it opens its own log still says
# why: what mariadbd (or eatmydata before it) printed is shown, not only
# that the log is missing.
# Method: launch_db_server of scripts/lib.sh with a mariadbd on PATH that
# prints a reason and gives up at once, on a scratch folder.
set -uo pipefail
src=${2:?source folder}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir -p "$work/bin" "$work/home/data/mysql" "$work/home/run" "$work/home/files"
printf '#!/bin/sh\necho "fake mariadbd: cannot start" >&2\nexit 1\n' >"$work/bin/mariadbd"
chmod +x "$work/bin/mariadbd"
out=$(PATH="$work/bin:$PATH" timeout 60 bash -c "source '$src/scripts/lib.sh'; DB_THROWAWAY=no; \
  launch_db_server '$work/home' '$work/home/run/none.sock' 1" 2>&1)
rc=$?
failures=0
if [ "$rc" = 0 ]; then
  echo "FAIL: a server that did not start was reported as started"
  failures=$((failures + 1))
elif ! grep -q "fake mariadbd: cannot start" <<<"$out"; then
  echo "FAIL: the server's reason was not shown; all that was printed: $out"
  failures=$((failures + 1))
else
  echo "ok: the server's reason was shown (exit $rc)"
fi
[ "$failures" = 0 ]
