#!/usr/bin/env bash
# Goal: under a bad network and a killed server, a teller's posting is
# stored exactly once and the teller is told the truth about it: the
# load-and-fault run in small (8 tellers x 50 postings, savings and then
# loan payments and deposit placements, statements lost at random, the
# server killed once and started again) finds nothing lost, nothing doubled,
# nothing stored that was reported failed, every journal balanced and every
# balance equal to its rows.
# Method: bench_LoadFault --faults-only on a private server of its own (the
# shared test server is not killed), started and stopped with scripts/lib.sh.
set -uo pipefail
prog=${1:?bench_LoadFault}
src=${2:?source folder}
if [ -z "${ZENTARA_TEST_PORT:-}" ]; then
  echo "SKIP: run through scripts/test"
  exit 77
fi
# shellcheck disable=SC1091
source "$src/scripts/lib.sh"
set +e
# shellcheck disable=SC1091
source "$src/tests/scripts/OwnServer.sh"
start_own_server 50 || exit 1
ZENTARA_TEST_HOST=127.0.0.1 ZENTARA_TEST_PORT="$ZENTARA_DB_PORT" ZENTARA_TEST_USER="$ZENTARA_DB_USER" \
  ZENTARA_TEST_PASSWORD="$ZENTARA_DB_PASSWORD" ZENTARA_LOADFAULT_PIDFILE="$ZENTARA_DB_HOME/run/mysqld.pid" \
  "$prog" --tellers 8 --postings 50 --accounts 4 --loss 0.03 --faults-only
