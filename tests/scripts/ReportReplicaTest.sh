#!/usr/bin/env bash
# Goal: the report replica of scripts/test (and scripts/run) follows the
# test server and lets the program's account read and nothing more: what
# the program writes on the server appears on the replica, a write on the
# replica is refused, the replication account may only replicate and only
# from loopback, and the replica's folders and credentials are private.
# Method: the running servers (ZENTARA_TEST_DB_DIR, ZENTARA_TEST_REPLICA_DB_DIR)
# probed with the mariadb client as the program's account and as the
# administrator.
set -uo pipefail
dir=${ZENTARA_TEST_DB_DIR:-}
rdir=${ZENTARA_TEST_REPLICA_DB_DIR:-}
if [ -z "$dir" ] || [ -z "$rdir" ] || [ ! -f "$rdir/env" ]; then
  echo "SKIP: no report replica (run through scripts/test)"
  exit 77
fi
failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }
pass() { echo "ok: $*"; }
# shellcheck disable=SC1091
pport=$(. "$dir/env" && echo "$ZENTARA_DB_PORT")
# shellcheck disable=SC1091
source "$rdir/env"
home=${ZENTARA_DB_HOME:-$rdir}

for d in data run files; do
  [ "$(stat -c %a "$home/$d")" = 700 ] && pass "replica $d/ is 700" || fail "replica $d/ is $(stat -c %a "$home/$d")"
done
[ "$(stat -c %a "$rdir/env")" = 600 ] && pass "replica env is 600" || fail "replica env is $(stat -c %a "$rdir/env")"

cnf=$(mktemp)
trap 'rm -f "$cnf"' EXIT
printf '[client]\npassword=%s\n' "$ZENTARA_DB_PASSWORD" >"$cnf"
on() { mariadb --defaults-extra-file="$cnf" -h127.0.0.1 -P"$1" -u"$ZENTARA_DB_USER" --batch --skip-column-names "${@:2}"; }
admin() { mariadb --no-defaults --socket="$ZENTARA_DB_SOCKET" -u"$ZENTARA_DB_ADMIN" "$@"; }

status=$(echo "SHOW SLAVE STATUS\G" | admin)
# Here-strings, not pipes: under pipefail an echo that grep -q left writing
# to a closed pipe fails the check with the very text it looked for.
grep -q "Slave_IO_Running: Yes" <<<"$status" && grep -q "Slave_SQL_Running: Yes" <<<"$status" \
  && pass "the replica follows the server" || fail "the replica does not follow: $(echo "$status" | grep -E 'Running|Error')"

# Marked "feed": the test run's replica follows only such schemas (scripts/test).
schema="ztfeed$(head -c 2 /dev/urandom | od -An -tx1 | tr -d ' \n')_repl"
on "$pport" -e "CREATE DATABASE $schema; CREATE TABLE $schema.t (id INT PRIMARY KEY); INSERT INTO $schema.t VALUES (7);" \
  || fail "the program's account cannot write on the server"
seen=
for _ in $(seq 1 120); do
  seen=$(on "$ZENTARA_DB_PORT" -e "SELECT id FROM $schema.t" 2>/dev/null) && [ "$seen" = 7 ] && break
  sleep 0.25
done
[ "$seen" = 7 ] && pass "a row written on the server is read on the replica" || fail "the replica shows '$seen'"
if on "$ZENTARA_DB_PORT" -e "INSERT INTO $schema.t VALUES (8)" >/dev/null 2>&1; then
  fail "the program's account wrote on the replica"
else
  pass "a write on the replica is refused"
fi
on "$pport" -e "DROP DATABASE $schema"

grants=$(admin --batch --skip-column-names -e "SELECT CONCAT(user, '@', host) FROM mysql.global_priv WHERE user = 'zentara_repl'" \
  --socket="$(. "$dir/env" && echo "$ZENTARA_DB_SOCKET")" -u"$(. "$dir/env" && echo "$ZENTARA_DB_ADMIN")")
[ "$grants" = "zentara_repl@127.0.0.1" ] && pass "the replication account is loopback only" || fail "replication account: $grants"
rights=$(mariadb --no-defaults --socket="$(. "$dir/env" && echo "$ZENTARA_DB_SOCKET")" -u"$(. "$dir/env" && echo "$ZENTARA_DB_ADMIN")" \
  --batch --skip-column-names -e "SHOW GRANTS FOR 'zentara_repl'@'127.0.0.1'")
grep -q "GRANT REPLICATION SLAVE ON \*\.\* TO" <<<"$rights" && ! grep -qE "ALL PRIVILEGES|SELECT|INSERT|SUPER" <<<"$rights" \
  && pass "the replication account may only replicate" || fail "replication account rights: $rights"
[ "$(admin --batch --skip-column-names -e 'SELECT @@read_only')" = 1 ] && pass "the replica is read-only" || fail "the replica is writable"

echo "$failures failed"
[ "$failures" = 0 ]
