#!/usr/bin/env bash
# Goal: the private server of scripts/test (and scripts/run) gives no local
# account a way in: it does not run as root, its root logs in by the socket
# only and as the local root, nobody can write or read files through it
# outside its private folder, the program's account has rights on the
# project's schemas only, and its data, socket and credentials are private;
# its event scheduler runs (the job queues' runners are events).
# Method: the running test server (ZENTARA_TEST_DB_DIR), probed with the
# mariadb client as the program's account, as root, and as another local
# account (nobody) when this runs as root.
set -uo pipefail
dir=${ZENTARA_TEST_DB_DIR:-}
if [ -z "$dir" ] || [ ! -f "$dir/env" ]; then
  echo "SKIP: no test server (run through scripts/test)"
  exit 77
fi
env_file="$dir/env"
# shellcheck disable=SC1091
source "$env_file"
# The server's own folders (data/, run/, files/) may live outside the build
# tree when the project sits under a closed folder.
dir=${ZENTARA_DB_HOME:-$dir}
failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }
pass() { echo "ok: $*"; }

mode() { stat -c %a "$1"; }
# refused <what> <command...>: the command must fail.
refused() {
  local what=$1; shift
  if "$@" >/tmp/zentara-probe.$$ 2>&1; then fail "$what was allowed: $(cat /tmp/zentara-probe.$$)"; else pass "$what refused ($(tail -n1 /tmp/zentara-probe.$$))"; fi
  rm -f /tmp/zentara-probe.$$
}

# Files and folders.
for d in data run files; do
  [ "$(mode "$dir/$d")" = 700 ] && pass "$d/ is 700" || fail "$d/ is $(mode "$dir/$d"), not 700"
done
[ "$(mode "$env_file")" = 600 ] && pass "env is 600" || fail "env is $(mode "$env_file")"
open_files=$(find "$dir/data" "$dir/run" -type f -perm /077 | head -5)
[ -z "$open_files" ] && pass "no database file is open to group or others" || fail "files open to others: $open_files"
[ -n "$(find "$dir/data" -type f -name '*.ibd' | head -1)" ] || fail "no table files found under data/ (wrong folder?)"

# The server's account.
server_user=$(stat -c %U "/proc/$(cat "$dir/run/mysqld.pid")" 2>/dev/null)
[ -n "$server_user" ] && [ "$server_user" != root ] && pass "server runs as $server_user" || fail "server runs as '${server_user}'"

# root: by the socket only, and only for the local root.
refused "root over TCP without a password" mariadb --no-defaults -h127.0.0.1 -P"$ZENTARA_DB_PORT" -uroot -e "SELECT 1"
if [ "$(id -u)" = 0 ]; then
  refused "root by the socket for the account nobody" \
    runuser -u nobody -- mariadb --no-defaults --socket="$ZENTARA_DB_SOCKET" -uroot -e "SELECT 1"
  refused "root over TCP for the account nobody" \
    runuser -u nobody -- mariadb --no-defaults -h127.0.0.1 -P"$ZENTARA_DB_PORT" -uroot -e "SELECT 1"
  refused "the program's account without its password for nobody" \
    runuser -u nobody -- mariadb --no-defaults -h127.0.0.1 -P"$ZENTARA_DB_PORT" -u"$ZENTARA_DB_USER" -e "SELECT 1"
else
  echo "note: not root, so no other local account to try"
fi
admin() { mariadb --no-defaults --socket="$ZENTARA_DB_SOCKET" -u"$ZENTARA_DB_ADMIN" --batch --skip-column-names "$@"; }
[ "$(admin -e 'SELECT 1')" = 1 ] && pass "the administrator logs in by the socket" || fail "administrator cannot log in"
others=$(admin -e "SELECT COUNT(*) FROM mysql.global_priv WHERE (user = 'root' AND host <> 'localhost') OR user = ''")
[ "$others" = 0 ] && pass "no root but root@localhost, no anonymous account" || fail "$others other root or anonymous accounts"
plugin=$(admin -e "SELECT JSON_VALUE(priv, '$.plugin') FROM mysql.global_priv WHERE user = 'root' AND host = 'localhost'")
[ "$plugin" = unix_socket ] && pass "root@localhost by socket authentication only" || fail "root@localhost authenticates by '$plugin'"
priv=$(admin -e "SELECT @@secure_file_priv")
[ "$priv" = "$dir/files/" ] && pass "file import/export confined to files/" || fail "secure_file_priv is '$priv'"
refused "a file written outside files/ even by root" admin -e "SELECT 'x' INTO OUTFILE '/tmp/zentara-root-$$.txt'"
rm -f "/tmp/zentara-root-$$.txt"
# The job queues' runners are events: the scheduler runs.
scheduler=$(admin -e "SELECT @@event_scheduler")
[ "$scheduler" = ON ] && pass "the event scheduler runs" || fail "event_scheduler is '$scheduler'"

# The program's account.
cnf=$(mktemp)
trap 'rm -f "$cnf"' EXIT
printf '[client]\npassword=%s\n' "$ZENTARA_DB_PASSWORD" >"$cnf"
program() { mariadb --defaults-extra-file="$cnf" -h127.0.0.1 -P"$ZENTARA_DB_PORT" -u"$ZENTARA_DB_USER" --batch --skip-column-names "$@"; }
[ "$(program -e 'SELECT 1')" = 1 ] && pass "the program's account logs in" || fail "program's account cannot log in"
refused "INTO OUTFILE outside files/ for the program" program -e "SELECT 'x' INTO OUTFILE '/tmp/zentara-out-$$.txt'"
refused "INTO OUTFILE inside files/ for the program" program -e "SELECT 'x' INTO OUTFILE '$dir/files/out-$$.txt'"
[ ! -e "/tmp/zentara-out-$$.txt" ] || { fail "a file was written"; rm -f "/tmp/zentara-out-$$.txt"; }
[ "$(program -e "SELECT LOAD_FILE('/etc/passwd') IS NULL")" = 1 ] && pass "LOAD_FILE gives nothing" || fail "LOAD_FILE read /etc/passwd"
refused "a schema outside the project's names" program -e "CREATE DATABASE zentaraother_probe"
refused "a user made by the program" program -e "CREATE USER 'probe'@'127.0.0.1'"
grants=$(program -e "SHOW GRANTS")
# The program hands the console accounts their table rights on its own
# schemas (so it holds the grant option there), never anything server-wide.
echo "$grants" | grep -E "ON \*\.\*" | grep -q "GRANT OPTION" && fail "the program's account has a server-wide GRANT OPTION"
echo "$grants" | grep -E "ON \*\.\*" | grep -qv "GRANT USAGE ON" && fail "global privileges: $grants"
echo "$grants" | grep -q "FILE" && fail "FILE privilege: $grants"
for pattern in 'zentara\\_%' 'zt________\\_%' 'zbench\\_%'; do
  echo "$grants" | grep -qF "ON \`$pattern\`.*" && pass "rights on $pattern" || fail "no rights on $pattern: $grants"
done
# The telemarketing call list's stub: read, add and delete its rows, nothing more.
echo "$grants" | grep -qF 'GRANT SELECT, INSERT, DELETE ON `vxr_tele`.`data_pelanggan`' \
  && pass "read, add and delete on the call list" || fail "call list rights: $grants"
refused "a change to the call list's structure" program -e "ALTER TABLE vxr_tele.data_pelanggan ADD COLUMN probe INT"
refused "an update of the call list" program -e "UPDATE vxr_tele.data_pelanggan SET Status = 2"

echo "$failures failed"
[ "$failures" = 0 ]
