# Shared steps of scripts/setup, scripts/run and scripts/test.
# shellcheck shell=bash
set -euo pipefail

ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
BUILD="${ZENTARA_BUILD_DIR:-$ROOT/build}"

PACKAGES=(
  cmake ninja-build g++ pkg-config ccache
  qt6-base-dev libqt6sql6-mysql qt6-charts-dev libgl-dev
  libssl-dev libcurl4-openssl-dev libxlsxwriter-dev zlib1g-dev libjpeg-dev
  libgtest-dev libgmock-dev libbenchmark-dev
  mariadb-server mariadb-client poppler-utils
)

as_root() {
  if [ "$(id -u)" = 0 ]; then "$@"; else sudo "$@"; fi
}

install_packages() {
  local missing=()
  for p in "${PACKAGES[@]}"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
  done
  if [ "${#missing[@]}" -gt 0 ]; then
    echo "Installing: ${missing[*]}"
    as_root apt-get update -qq
    # The server package must not start a system service: we run our own.
    as_root env DEBIAN_FRONTEND=noninteractive RUNLEVEL=1 apt-get install -y -qq --no-install-recommends "${missing[@]}"
  fi
}

build() {
  local start
  start=$(date +%s)
  cmake -S "$ROOT" -B "$BUILD" -G Ninja -DCMAKE_BUILD_TYPE="${ZENTARA_BUILD_TYPE:-RelWithDebInfo}" >/dev/null
  cmake --build "$BUILD" -j "$(nproc)"
  BUILD_SECONDS=$(( $(date +%s) - start ))
  echo "Build took $BUILD_SECONDS s on $(nproc) cores"
}

port_is_free() {
  ! (exec 3<>"/dev/tcp/127.0.0.1/$1") 2>/dev/null
}

free_port() {
  local p=${1:-33061}
  while ! port_is_free "$p"; do p=$((p + 1)); done
  echo "$p"
}

# start_db <dir>: a private MariaDB on 127.0.0.1 with its data under <dir>.
# Writes <dir>/env with ZENTARA_DB_PORT, ZENTARA_DB_USER, ZENTARA_DB_PASSWORD.
start_db() {
  local dir=$1
  mkdir -p "$dir"
  local sock="$dir/mysqld.sock"
  if [ -f "$dir/env" ] && [ -S "$sock" ] && mariadb-admin --socket="$sock" -uroot ping >/dev/null 2>&1; then
    return 0
  fi
  local port
  port=$(free_port "${2:-33061}")
  if [ ! -d "$dir/data/mysql" ]; then
    # --force: a fresh machine may have no resolvable host name.
    mariadb-install-db --no-defaults --user="$(id -un)" --datadir="$dir/data" --force --skip-name-resolve \
      --auth-root-authentication-method=normal --skip-test-db >"$dir/install.log" 2>&1 \
      || { cat "$dir/install.log"; return 1; }
  fi
  # Small buffers: this is a private server for one workstation or one test run.
  mariadbd --no-defaults --user="$(id -un)" --datadir="$dir/data" --socket="$sock" \
    --port="$port" --bind-address=127.0.0.1 --skip-name-resolve --pid-file="$dir/mysqld.pid" \
    --log-error="$dir/error.log" --innodb-buffer-pool-size=256M --innodb-log-file-size=64M \
    --innodb-flush-log-at-trx-commit=2 --skip-log-bin --max-connections=500 \
    --character-set-server=utf8mb4 --collation-server=utf8mb4_general_ci >/dev/null 2>&1 &
  for _ in $(seq 1 120); do
    mariadb-admin --socket="$sock" -uroot ping >/dev/null 2>&1 && break
    sleep 0.5
  done
  mariadb-admin --socket="$sock" -uroot ping >/dev/null 2>&1 || { cat "$dir/error.log"; return 1; }
  local password
  password=$(head -c 18 /dev/urandom | base64 | tr -dc 'A-Za-z0-9' | head -c 20)
  mariadb --socket="$sock" -uroot -e "
    CREATE USER IF NOT EXISTS 'zentara'@'127.0.0.1' IDENTIFIED BY '$password';
    ALTER USER 'zentara'@'127.0.0.1' IDENTIFIED BY '$password';
    GRANT ALL PRIVILEGES ON *.* TO 'zentara'@'127.0.0.1' WITH GRANT OPTION;
    GRANT CONNECTION ADMIN ON *.* TO 'zentara'@'127.0.0.1';"
  cat >"$dir/env" <<ENV
ZENTARA_DB_PORT=$port
ZENTARA_DB_USER=zentara
ZENTARA_DB_PASSWORD=$password
ZENTARA_DB_SOCKET=$sock
ENV
}

stop_db() {
  local dir=$1
  [ -S "$dir/mysqld.sock" ] && mariadb-admin --socket="$dir/mysqld.sock" -uroot shutdown >/dev/null 2>&1 || true
  rm -f "$dir/env"
}
