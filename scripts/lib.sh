# Shared steps of scripts/setup, scripts/run and scripts/test.
# shellcheck shell=bash
set -euo pipefail

ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
BUILD="${ZENTARA_BUILD_DIR:-$ROOT/build}"

PACKAGES=(
  cmake ninja-build g++ pkg-config ccache
  qt6-base-dev libqt6sql6-mysql qt6-charts-dev libqt6opengl6-dev libgl-dev
  libssl-dev libcurl4-openssl-dev libfreexl-dev zlib1g-dev libjpeg-dev
  libgtest-dev libgmock-dev libbenchmark-dev
  mariadb-server mariadb-client libmariadb-dev poppler-utils
  # mdb-export reads the attendance terminal vendor's Access user table.
  mdbtools
  # The test run's server never syncs to disk (DB_THROWAWAY below).
  eatmydata
  # The screens are laid out in DejaVu Sans, the desktop's usual face: named
  # here, since the URW faces the reports print with would otherwise stand in
  # for it as the only fonts of a fresh machine.
  fonts-dejavu-core fonts-urw-base35
)

as_root() {
  if [ "$(id -u)" = 0 ]; then "$@"; else sudo "$@"; fi
}

is_installed() {
  dpkg-query -W -f='${Status}' "$1" 2>/dev/null | grep "install ok installed" >/dev/null
}

# Where Debian's maintainer scripts ask whether they may start a service.
POLICY_RC_D=${ZENTARA_POLICY_RC_D:-/usr/sbin/policy-rc.d}

# Runs the command while every service start is refused (policy-rc.d
# answering 101): the server package would otherwise start the system's
# MariaDB, and we run our own. A policy-rc.d that was there is put back
# afterwards, whatever the outcome.
without_service_starts() {
  local saved="$POLICY_RC_D.zentara-saved" rc=0
  if [ -e "$POLICY_RC_D" ]; then as_root mv "$POLICY_RC_D" "$saved"; fi
  # shellcheck disable=SC2016
  trap 'as_root rm -f "$POLICY_RC_D"; [ ! -e "'"$saved"'" ] || as_root mv "'"$saved"'" "$POLICY_RC_D"' EXIT INT TERM
  printf '#!/bin/sh\n# Zentara Online set-up: no service starts while it installs packages.\nexit 101\n' \
    | as_root tee "$POLICY_RC_D" >/dev/null
  as_root chmod 755 "$POLICY_RC_D"
  "$@" || rc=$?
  as_root rm -f "$POLICY_RC_D"
  if [ -e "$saved" ]; then as_root mv "$saved" "$POLICY_RC_D"; fi
  trap - EXIT INT TERM
  return "$rc"
}

# The server package enables the system's MariaDB service when it is
# installed; nothing of ours uses it, so it stays off at boot as well.
disable_system_server() {
  if command -v deb-systemd-helper >/dev/null 2>&1; then
    as_root deb-systemd-helper disable mariadb.service >/dev/null 2>&1 \
      || echo "warning: could not disable mariadb.service" >&2
  fi
  if command -v update-rc.d >/dev/null 2>&1 && [ -e /etc/init.d/mariadb ]; then
    as_root update-rc.d mariadb disable >/dev/null 2>&1 || echo "warning: could not disable /etc/init.d/mariadb" >&2
  fi
}

install_packages() {
  local missing=() server_was_installed=no
  for p in "${PACKAGES[@]}"; do
    is_installed "$p" || missing+=("$p")
  done
  [ "${#missing[@]}" -gt 0 ] || return 0
  is_installed mariadb-server && server_was_installed=yes
  echo "Installing: ${missing[*]}"
  as_root apt-get update -qq
  without_service_starts as_root env DEBIAN_FRONTEND=noninteractive \
    apt-get install -y -qq --no-install-recommends "${missing[@]}"
  # A service that was there before is the machine's own: left as it is.
  if [ "$server_was_installed" = no ] && is_installed mariadb-server; then
    disable_system_server
  fi
}

# How many compilers and tests run at once: every core, unless
# ZENTARA_JOBS says fewer (several builds sharing one machine).
build_jobs() {
  echo "${ZENTARA_JOBS:-$(nproc)}"
}

# Test programs spend most of their time waiting on the database server and
# its disk, so twice as many run at once as there are compile jobs.
test_jobs() {
  echo "${ZENTARA_TEST_JOBS:-$(( $(build_jobs) * 2 ))}"
}

build() {
  local start
  start=$(date +%s)
  cmake -S "$ROOT" -B "$BUILD" -G Ninja -DCMAKE_BUILD_TYPE="${ZENTARA_BUILD_TYPE:-Quick}" >/dev/null
  cmake --build "$BUILD" -j "$(build_jobs)"
  BUILD_SECONDS=$(( $(date +%s) - start ))
  echo "Build took $BUILD_SECONDS s on $(build_jobs) cores"
}

port_is_free() {
  ! (exec 3<>"/dev/tcp/127.0.0.1/$1") 2>/dev/null
}

free_port() {
  local p=${1:-33061}
  while ! port_is_free "$p"; do p=$((p + 1)); done
  echo "$p"
}

# The private server never runs as root (it could then write any file of the
# machine): when the scripts run as root it runs as a system account made
# for it, otherwise as the invoking user.
DB_SYSTEM_ACCOUNT=zentaradb

db_account() {
  if [ "$(id -u)" = 0 ]; then echo "$DB_SYSTEM_ACCOUNT"; else id -un; fi
}

# The server's administrator: root when the scripts run as root, else the
# invoking user; either logs in through the socket, by the identity of the
# local account (socket authentication), never by a password.
db_admin() {
  if [ "$(id -u)" = 0 ]; then echo root; else id -un; fi
}

# The schemas the program's account may use: the run script's, the test
# harness's ("zt" + eight hex digits + "_", tests/support/TestDb.cpp) and the
# benchmarks' (bench/BenchDb.h).
DB_SCHEMA_PATTERNS=('zentara\_%' 'zt________\_%' 'zbench\_%')

ensure_db_account() {
  getent passwd "$DB_SYSTEM_ACCOUNT" >/dev/null && return 0
  useradd --system --user-group --no-create-home --home-dir /nonexistent --shell /usr/sbin/nologin \
    "$DB_SYSTEM_ACCOUNT"
}

# A server of the earlier layout (socket and pid beside data/, run as the
# invoking user with a password-less root) is stopped, so that its data can
# be taken over.
stop_legacy_db() {
  local dir=$1
  if [ -S "$dir/mysqld.sock" ]; then
    mariadb-admin --no-defaults --socket="$dir/mysqld.sock" -uroot shutdown >/dev/null 2>&1 || true
    rm -f "$dir/mysqld.sock"
  fi
}

# db_home <dir>: where the server's folders live. Under <dir> when the
# server's account can pass through every folder above it; a project kept
# under a closed folder (such as root's home) keeps them instead under
# /var/lib/zentaradb, in a folder named after <dir>, so that the server still
# runs as its own account.
db_home() {
  local dir=$1 p
  # A relative folder (ZENTARA_BUILD_DIR=build) is walked up from where it
  # lies: dirname of "." is "." again, and the walk would never reach "/".
  case $dir in /*) ;; *) dir="$PWD/$dir" ;; esac
  if [ "$(id -u)" = 0 ]; then
    p=$(dirname "$dir")
    while [ "$p" != / ] && [ -n "$p" ]; do
      if [ -e "$p" ] && [ $(( 0$(stat -c %a "$p") & 1 )) = 0 ]; then
        echo "/var/lib/zentaradb/$(printf %s "$dir" | sha1sum | cut -c1-16)"
        return 0
      fi
      p=$(dirname "$p")
    done
  fi
  echo "$dir"
}

# The folders of start_db, each the server account's alone; <dir> itself
# lets that account pass through to them and shows it nothing else.
prepare_db_dirs() {
  local dir=$1 account=$2
  if [ "$dir" != "${dir#/var/lib/zentaradb/}" ]; then
    mkdir -p /var/lib/zentaradb && chmod 711 /var/lib/zentaradb
  fi
  (umask 077 && mkdir -p "$dir/data" "$dir/run" "$dir/files")
  chmod -R go= "$dir/data" "$dir/run" "$dir/files"
  chmod go= "$dir"/*.log 2>/dev/null || true  # logs of the earlier layout
  if [ "$(id -u)" = 0 ]; then
    ensure_db_account
    chmod 711 "$dir"
    chown -R "$account:" "$dir/data" "$dir/run" "$dir/files"
    if ! runuser -u "$account" -- test -x "$dir/data"; then
      echo "The database account '$account' cannot reach $dir: a folder above it is closed to other" \
        "accounts. Put the project where other accounts may pass through its folders." >&2
      return 1
    fi
  else
    chmod 700 "$dir"
  fi
}

# admin_sql <dir>: runs the SQL on standard input as the server's
# administrator (statements on standard input: a password in them never
# shows in the process list).
admin_sql() {
  mariadb --no-defaults --socket="$(db_home "$1")/run/mysqld.sock" -u"$(db_admin)" --batch --skip-column-names
}

# A test run's servers (scripts/test sets DB_THROWAWAY=yes) hold nothing that
# outlives the run: they never sync to disk (eatmydata) and keep every table
# in the system tablespace instead of a file of its own. Each test program
# makes some four hundred tables and drops them at its end; on a busy disk
# their files and syncs cost ten times the statements themselves.
DB_THROWAWAY=${DB_THROWAWAY:-no}

# launch_db_server <home> <socket> <port> [mariadbd options]: installs the
# data folder under <home> when it is new, starts the server on it in the
# background with the settings every private server here shares and the
# caller's options, and waits until it answers.
launch_db_server() {
  local home=$1 sock=$2 port=$3 account
  shift 3
  account=$(db_account)
  local as_account=()
  if [ "$(id -u)" = 0 ]; then as_account=(--user="$account"); fi
  local unsynced=() throwaway=()
  if [ "$DB_THROWAWAY" = yes ]; then
    unsynced=(eatmydata)
    throwaway=(--innodb-file-per-table=OFF)
  fi
  if [ ! -d "$home/data/mysql" ]; then
    # --force: a fresh machine may have no resolvable host name.
    (umask 077 && UMASK=0600 UMASK_DIR=0700 "${unsynced[@]}" mariadb-install-db --no-defaults "${as_account[@]}" --datadir="$home/data" \
      --force --skip-name-resolve --auth-root-authentication-method=socket --auth-root-socket-user="$account" \
      --skip-test-db >"$home/run/install.log" 2>&1) || { cat "$home/run/install.log"; return 1; }
    if [ "$(id -u)" = 0 ]; then chown -R "$account:" "$home/data"; fi
  fi
  # Small buffers: this is a private server for one workstation or one test run.
  # Its temporary tables go to its own folder, not the machine's shared /tmp,
  # where other programs' clean-ups could take them from under a statement.
  # A port that looked free may still be taken when the server binds it: an
  # outgoing connection's own end can hold any port of the machine's
  # ephemeral range, in which ours lie. The server then gives up at once,
  # and the next free port is tried. LAUNCHED_PORT is the port it listens on.
  local attempt seen pid
  for attempt in 1 2 3 4 5; do
    seen=$({ wc -c <"$home/run/error.log"; } 2>/dev/null || echo 0)
    (umask 077 && UMASK=0600 UMASK_DIR=0700 exec "${unsynced[@]}" mariadbd --no-defaults "${as_account[@]}" --datadir="$home/data" \
      --socket="$sock" --port="$port" --bind-address=127.0.0.1 --skip-name-resolve --pid-file="$home/run/mysqld.pid" \
      --tmpdir="$home/run" \
      --log-error="$home/run/error.log" --secure-file-priv="$home/files" --local-infile=0 \
      --innodb-buffer-pool-size=256M --innodb-log-file-size=64M \
      --innodb-flush-log-at-trx-commit=2 --max-connections=500 \
      --character-set-server=utf8mb4 --collation-server=utf8mb4_general_ci "${throwaway[@]}" "$@" >"$home/run/server.log" 2>&1) &
    pid=$!
    for _ in $(seq 1 120); do
      mariadb-admin --no-defaults --socket="$sock" ping >/dev/null 2>&1 && break
      kill -0 "$pid" 2>/dev/null || break
      sleep 0.5
    done
    if mariadb-admin --no-defaults --socket="$sock" ping >/dev/null 2>&1; then
      LAUNCHED_PORT=$port
      return 0
    fi
    if [ "$attempt" -lt 5 ] && tail -c +"$((seen + 1))" "$home/run/error.log" 2>/dev/null | grep "Address already in use" >/dev/null; then
      port=$(free_port $((port + 1)))
      continue
    fi
    # What the server (or eatmydata) said before it opened its log is in
    # server.log: a server that never got that far leaves no error.log.
    cat "$home/run/server.log" "$home/run/error.log" 2>/dev/null
    return 1
  done
}

# The telemarketing application's call list (schema vxr_tele, table
# data_pelanggan) lives on the bank's server but is not the program's: a
# stub of the table for the tests and the demo, on which the program's
# account may only read, add and delete call targets. It stays out of the
# binary log, and the report replicas ignore the schema: a replica has no
# copy of it, and its grant replayed at the server's next start would stop
# the replica.
telemarketing_stub_sql() {
  cat <<'SQL'
CREATE DATABASE IF NOT EXISTS vxr_tele CHARACTER SET utf8mb4 COLLATE utf8mb4_unicode_ci;
CREATE TABLE IF NOT EXISTS vxr_tele.data_pelanggan (
  id BIGINT NOT NULL AUTO_INCREMENT PRIMARY KEY,
  nama VARCHAR(100) NOT NULL DEFAULT '', no_telp VARCHAR(15) NOT NULL DEFAULT '', no_telp2 VARCHAR(15) NOT NULL DEFAULT '',
  provider VARCHAR(1) NOT NULL DEFAULT '', username VARCHAR(20) NOT NULL DEFAULT '', info_type VARCHAR(10) NOT NULL DEFAULT '',
  info_thn_kend INT NOT NULL DEFAULT 0, info_jth_tempo VARCHAR(10) NOT NULL DEFAULT '', info_sisa_tenor INT NOT NULL DEFAULT 0,
  info_maks_penc DECIMAL(18,2) NOT NULL DEFAULT 0, SisaPelunasan DECIMAL(20,0) NOT NULL DEFAULT 0,
  AngsuranKontrakLama DECIMAL(18,2) NOT NULL DEFAULT 0, AlamatPelanggan VARCHAR(250) NOT NULL DEFAULT '',
  BranchId VARCHAR(5) NOT NULL DEFAULT '', AgreementNo VARCHAR(25) NOT NULL DEFAULT '', AngsuranKe INT NOT NULL DEFAULT 0,
  Denda DECIMAL(18,2) NOT NULL DEFAULT 0, Status INT NOT NULL DEFAULT 0, Jenis VARCHAR(10) NOT NULL DEFAULT '',
  tgl_telp DATETIME NULL,
  KEY ix_nama_telp (nama, no_telp)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4 COLLATE=utf8mb4_unicode_ci;
GRANT SELECT, INSERT, DELETE ON vxr_tele.data_pelanggan TO 'zentara'@'127.0.0.1';
SQL
}

# start_db <dir> [first port]: a private MariaDB on 127.0.0.1 with all of it
# under <dir>:
#   data/   the databases          run/  socket, pid file, error log
#   files/  the only folder the server may read files from or write files to
#           (a client's own files it never reads: local_infile is off)
#   env     ZENTARA_DB_PORT, ZENTARA_DB_USER, ZENTARA_DB_PASSWORD,
#           ZENTARA_DB_SOCKET, ZENTARA_DB_ADMIN (readable by its owner only)
# Files are created readable by their owner only. The program's account
# (ZENTARA_DB_USER, over TCP with a new password at every start) has every
# privilege on the schemas of DB_SCHEMA_PATTERNS and none beyond them.
start_db() {
  local dir=$1 account admin home
  account=$(db_account)
  admin=$(db_admin)
  home=$(db_home "$dir")
  mkdir -p "$dir"
  local sock="$home/run/mysqld.sock"
  if [ -f "$dir/env" ] && [ -S "$sock" ] && mariadb-admin --no-defaults --socket="$sock" -u"$admin" ping >/dev/null 2>&1; then
    echo "SET GLOBAL event_scheduler = ON;" | admin_sql "$dir"
    return 0
  fi
  stop_legacy_db "$dir"
  prepare_db_dirs "$home" "$account"
  local port
  port=$(free_port "${2:-33061}")
  # The event scheduler runs the job queue's runner of each bank schema
  # (db/routines/core_jobs.sql).
  # shellcheck disable=SC2046
  launch_db_server "$home" "$sock" "$port" $(db_binlog_args "$home") --event-scheduler=ON || return 1
  port=$LAUNCHED_PORT
  # A data folder of the earlier layout still has a password-less root:
  # its administrator is made to log in by the socket like a new one.
  local login=$admin
  echo "SELECT 1;" | mariadb --no-defaults --socket="$sock" -u"$admin" >/dev/null 2>&1 || login=root
  local extra_admin=
  if [ "$admin" != root ]; then extra_admin="CREATE USER IF NOT EXISTS '$admin'@'localhost' IDENTIFIED VIA unix_socket;
    GRANT ALL PRIVILEGES ON *.* TO '$admin'@'localhost' WITH GRANT OPTION;"; fi
  local password grants=
  password=$(head -c 18 /dev/urandom | base64 | tr -dc 'A-Za-z0-9' | head -c 20)
  # The SQL consoles' accounts, never the program's own: zentara_baca only
  # reads (the query console), zentara_ubah reads and changes rows (scripts,
  # the support-table editor): no DDL, routines, files or grants for either.
  # They get no right here: the program, whose account holds the bank's
  # schemas with the grant option, gives them table by table when a console
  # opens (zentara_baca reads all but the secrets: password digests, the
  # message queue, the settings' values; zentara_ubah changes only the
  # registered support tables), since
  # a right on a whole schema cannot leave out its users, settings and logs.
  local read_password change_password
  read_password=$(head -c 18 /dev/urandom | base64 | tr -dc 'A-Za-z0-9' | head -c 20)
  change_password=$(head -c 18 /dev/urandom | base64 | tr -dc 'A-Za-z0-9' | head -c 20)
  for pattern in "${DB_SCHEMA_PATTERNS[@]}"; do
    grants+="GRANT ALL PRIVILEGES ON \`$pattern\`.* TO 'zentara'@'127.0.0.1' WITH GRANT OPTION;"$'\n'
  done
  mariadb --no-defaults --socket="$sock" -u"$login" <<SQL
$extra_admin
ALTER USER 'root'@'localhost' IDENTIFIED VIA unix_socket;
CREATE USER IF NOT EXISTS 'zentara'@'127.0.0.1' IDENTIFIED BY '$password';
ALTER USER 'zentara'@'127.0.0.1' IDENTIFIED BY '$password';
REVOKE ALL PRIVILEGES, GRANT OPTION FROM 'zentara'@'127.0.0.1';
CREATE USER IF NOT EXISTS 'zentara_baca'@'127.0.0.1' IDENTIFIED BY '$read_password';
ALTER USER 'zentara_baca'@'127.0.0.1' IDENTIFIED BY '$read_password';
REVOKE ALL PRIVILEGES, GRANT OPTION FROM 'zentara_baca'@'127.0.0.1';
CREATE USER IF NOT EXISTS 'zentara_ubah'@'127.0.0.1' IDENTIFIED BY '$change_password';
ALTER USER 'zentara_ubah'@'127.0.0.1' IDENTIFIED BY '$change_password';
REVOKE ALL PRIVILEGES, GRANT OPTION FROM 'zentara_ubah'@'127.0.0.1';
$grants
SET SESSION sql_log_bin = 0;
$(telemarketing_stub_sql)
SQL
  # Root from anywhere but the socket, and anonymous accounts, go.
  echo "SELECT CONCAT('DROP USER ', QUOTE(user), '@', QUOTE(host), ';') FROM mysql.global_priv
        WHERE (user = 'root' AND host <> 'localhost') OR user = '';" | admin_sql "$dir" | admin_sql "$dir"
  (umask 077 && cat >"$dir/env" <<ENV
ZENTARA_DB_PORT=$port
ZENTARA_DB_USER=zentara
ZENTARA_DB_PASSWORD=$password
ZENTARA_DB_READ_USER=zentara_baca
ZENTARA_DB_READ_PASSWORD=$read_password
ZENTARA_DB_CHANGE_USER=zentara_ubah
ZENTARA_DB_CHANGE_PASSWORD=$change_password
ZENTARA_DB_SOCKET=$sock
ZENTARA_DB_ADMIN=$admin
ZENTARA_DB_HOME=$home
ENV
  )
  chmod 600 "$dir/env"
}

stop_db() {
  local dir=$1
  stop_legacy_db "$dir"
  local home
  home=$(db_home "$dir")
  if [ -S "$home/run/mysqld.sock" ]; then
    mariadb-admin --no-defaults --socket="$home/run/mysqld.sock" -u"$(db_admin)" shutdown >/dev/null 2>&1 || true
  fi
  rm -f "$dir/env"
}

# The report replica: a second private server that follows the first one
# (the primary) by GTID replication on loopback, so that reports read a copy
# of the data and leave the tellers' server alone. The primary writes a
# binary log for it; its routines are made by the program's account, which
# the log accepts without SUPER (log_bin_trust_function_creators).
db_binlog_args() {
  local home=$1
  echo "--server-id=1 --log-bin=$home/run/binlog --binlog-format=MIXED --expire-logs-days=2" \
    "--log-bin-trust-function-creators=1"
}

# start_replica_db <primary dir> <replica dir> [first port] [schemas] [work schema]:
# the replica of the server that start_db <primary dir> runs, with all of it
# under <replica dir> as for start_db, and its own env (ZENTARA_DB_PORT and
# the rest); given schemas (a LIKE pattern), it follows only those (a test
# run's replica: see scripts/test); given the work schema (the profile's
# DbTemp), it leaves that schema's tables out: the main server's per-window
# work tables are nobody's business on the replica, where reports build in
# session TEMPORARY tables of their own. It
# runs read-only: the program's account (the primary's, same name and
# password) may read the project's schemas and change nothing. A new replica
# starts from a consistent copy of the project's schemas and the GTID
# position of that copy; afterwards it follows the primary's log. The
# replication account (REPLICATION SLAVE only, loopback only, a new password
# at every start) lives on the primary; its password stays in the replica's
# env and its master.info, both its owner's alone.
start_replica_db() {
  local primary=$1 dir=$2 only=${4:-} work=${5:-} account admin home phome
  account=$(db_account)
  admin=$(db_admin)
  home=$(db_home "$dir")
  phome=$(db_home "$primary")
  mkdir -p "$dir"
  # shellcheck disable=SC1091
  local pport puser ppass
  pport=$(. "$primary/env" && echo "$ZENTARA_DB_PORT")
  puser=$(. "$primary/env" && echo "$ZENTARA_DB_USER")
  ppass=$(. "$primary/env" && echo "$ZENTARA_DB_PASSWORD")
  local sock="$home/run/mysqld.sock"
  if [ -f "$dir/env" ] && [ -S "$sock" ] && mariadb-admin --no-defaults --socket="$sock" -u"$admin" ping >/dev/null 2>&1; then
    replica_follow "$primary" "$dir" "$pport"
    return $?
  fi
  prepare_db_dirs "$home" "$account"
  # Only some schemas: their tables by the filter, and the routines of the
  # others and the calls of their routines (which the filter does not catch)
  # skipped for want of their schema, table or routine.
  local follow=(--replicate-wild-ignore-table="vxr_tele.%")
  if [ -n "$only" ]; then follow+=(--replicate-wild-do-table="$only.%" --slave-skip-errors=1049,1146,1305); fi
  if [ -n "$work" ]; then follow+=(--replicate-wild-ignore-table="$work.%"); fi
  local port fresh=no
  port=$(free_port "${3:-33071}")
  if [ ! -d "$home/data/mysql" ]; then fresh=yes; fi
  launch_db_server "$home" "$sock" "$port" --skip-log-bin --server-id=2 --read-only=ON --skip-slave-start \
    --relay-log="$home/run/relay" --local-infile=0 "${follow[@]}" || return 1
  port=$LAUNCHED_PORT
  local extra_admin=
  if [ "$admin" != root ]; then extra_admin="CREATE USER IF NOT EXISTS '$admin'@'localhost' IDENTIFIED VIA unix_socket;
    GRANT ALL PRIVILEGES ON *.* TO '$admin'@'localhost' WITH GRANT OPTION;"; fi
  mariadb --no-defaults --socket="$sock" -u"$admin" <<SQL
$extra_admin
ALTER USER 'root'@'localhost' IDENTIFIED VIA unix_socket;
SQL
  echo "SELECT CONCAT('DROP USER ', QUOTE(user), '@', QUOTE(host), ';') FROM mysql.global_priv
        WHERE (user = 'root' AND host <> 'localhost') OR user = '';" | admin_sql "$dir" | admin_sql "$dir"
  # The program's account as on the primary (before the copy: its views
  # and routines name it as their definer). Statements of the primary that
  # change it later (a new password at its next start) reach the replica
  # through the log.
  local grants=
  for pattern in "${DB_SCHEMA_PATTERNS[@]}"; do
    grants+="GRANT ALL PRIVILEGES ON \`$pattern\`.* TO '$puser'@'127.0.0.1';"$'\n'
  done
  # The consoles' accounts exist here too, locked and without a password
  # of their own, so that the primary's table grants to them (the log
  # carries them) land on an account that cannot log in, instead of
  # stopping the replica or creating one.
  admin_sql "$dir" <<SQL
SET SESSION sql_log_bin = 0;
CREATE USER IF NOT EXISTS '$puser'@'127.0.0.1' IDENTIFIED BY '$ppass';
ALTER USER '$puser'@'127.0.0.1' IDENTIFIED BY '$ppass';
REVOKE ALL PRIVILEGES, GRANT OPTION FROM '$puser'@'127.0.0.1';
$grants
CREATE USER IF NOT EXISTS 'zentara_baca'@'127.0.0.1' ACCOUNT LOCK;
CREATE USER IF NOT EXISTS 'zentara_ubah'@'127.0.0.1' ACCOUNT LOCK;
ALTER USER 'zentara_baca'@'127.0.0.1' ACCOUNT LOCK;
ALTER USER 'zentara_ubah'@'127.0.0.1' ACCOUNT LOCK;
SQL
  if [ "$fresh" = yes ]; then
    replica_seed "$primary" "$dir" || return 1
  fi
  (umask 077 && cat >"$dir/env" <<ENV
ZENTARA_DB_PORT=$port
ZENTARA_DB_USER=$puser
ZENTARA_DB_PASSWORD=$ppass
ZENTARA_DB_SOCKET=$sock
ZENTARA_DB_ADMIN=$admin
ZENTARA_DB_HOME=$home
ENV
  )
  chmod 600 "$dir/env"
  replica_follow "$primary" "$dir" "$pport"
}

# A consistent copy of the primary's project schemas with the GTID position
# it was taken at, loaded into a new replica. The copy passes through a pipe
# only.
replica_seed() {
  local primary=$1 dir=$2 pattern schemas=() like=
  for pattern in "${DB_SCHEMA_PATTERNS[@]}"; do
    like+="${like:+ OR }schema_name LIKE '$pattern'"
  done
  mapfile -t schemas < <(echo "SELECT schema_name FROM information_schema.schemata WHERE $like;" | admin_sql "$primary")
  local gtid
  gtid=$(echo "SELECT @@gtid_binlog_pos;" | admin_sql "$primary")
  if [ "${#schemas[@]}" -gt 0 ]; then
    local dump
    dump=$(mktemp -d)
    chmod 700 "$dump"
    # --master-data=2 takes the copy under a short global read lock and
    # writes the position it was taken at as a comment.
    mariadb-dump --no-defaults --socket="$(db_home "$primary")/run/mysqld.sock" -u"$(db_admin)" \
      --single-transaction --master-data=2 --gtid --routines --events --triggers \
      --databases "${schemas[@]}" >"$dump/copy.sql" || { rm -rf "$dump"; return 1; }
    gtid=$(sed -n "s/^-- SET GLOBAL gtid_slave_pos='\([^']*\)'.*/\1/p" "$dump/copy.sql" | head -1)
    admin_sql "$dir" <"$dump/copy.sql" || { rm -rf "$dump"; return 1; }
    rm -rf "$dump"
  fi
  echo "SET GLOBAL gtid_slave_pos = '$gtid';" | admin_sql "$dir"
}

# The replica's SHOW SLAVE STATUS, one "name: value" line each.
replica_status() {
  echo "SHOW SLAVE STATUS\G" | mariadb --no-defaults --socket="$(db_home "$1")/run/mysqld.sock" -u"$(db_admin)"
}

# replica_follow <primary dir> <replica dir> <primary port>: (re)points the
# replica at the primary's current port with a new replication password and
# starts it.
replica_follow() {
  local primary=$1 dir=$2 pport=$3 rpass
  rpass=$(head -c 18 /dev/urandom | base64 | tr -dc 'A-Za-z0-9' | head -c 20)
  admin_sql "$primary" <<SQL
CREATE USER IF NOT EXISTS 'zentara_repl'@'127.0.0.1' IDENTIFIED BY '$rpass';
ALTER USER 'zentara_repl'@'127.0.0.1' IDENTIFIED BY '$rpass';
REVOKE ALL PRIVILEGES, GRANT OPTION FROM 'zentara_repl'@'127.0.0.1';
GRANT REPLICATION SLAVE ON *.* TO 'zentara_repl'@'127.0.0.1';
SQL
  admin_sql "$dir" <<SQL
STOP SLAVE;
CHANGE MASTER TO MASTER_HOST='127.0.0.1', MASTER_PORT=$pport, MASTER_USER='zentara_repl',
  MASTER_PASSWORD='$rpass', MASTER_USE_GTID=slave_pos, MASTER_CONNECT_RETRY=1;
START SLAVE;
SQL
  # Up when both threads run; a replica that cannot follow says why.
  local state
  for _ in $(seq 1 40); do
    state=$(replica_status "$dir" | sed -n 's/^ *Slave_\(IO\|SQL\)_Running: //p' | tr '\n' ' ')
    [ "$state" = "Yes Yes " ] && return 0
    sleep 0.25
  done
  echo "The report replica does not follow the primary:" >&2
  replica_status "$dir" | grep -E "Running|Error" >&2
  return 1
}
