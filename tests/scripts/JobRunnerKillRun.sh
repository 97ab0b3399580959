#!/usr/bin/env bash
# Goal: a server killed (SIGKILL) in the middle of a pass of the job runner
# leaves every job done or pending, none half-done, none counted as tried,
# and the next pass runs each once.
# Method: the job queue test that kills its server
# (JobQueue.AServerKilledInTheMiddleOfAPass...) on a private server of its
# own (the shared test server is not killed), started and stopped with
# scripts/lib.sh, db/ loaded by the test program itself.
set -uo pipefail
prog=${1:?test_ledger}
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
start_own_server 60 || exit 1
# The test program loads db/ itself (no template on this server) and reads
# no report replica.
env -u ZENTARA_TEST_TEMPLATE -u ZENTARA_TEST_REPLICA_PORT -u ZENTARA_TEST_REPLICA_DB_DIR -u ZENTARA_TEST_READ_USER \
  -u ZENTARA_TEST_READ_PASSWORD -u ZENTARA_TEST_CHANGE_USER -u ZENTARA_TEST_CHANGE_PASSWORD -u ZENTARA_BOOKS_TIMES \
  ZENTARA_TEST_HOST=127.0.0.1 ZENTARA_TEST_PORT="$ZENTARA_DB_PORT" ZENTARA_TEST_USER="$ZENTARA_DB_USER" \
  ZENTARA_TEST_PASSWORD="$ZENTARA_DB_PASSWORD" ZENTARA_TEST_DB_DIR="$work/db" \
  ZENTARA_JOBQUEUE_SERVER_PIDFILE="$ZENTARA_DB_HOME/run/mysqld.pid" \
  "$prog" --gtest_filter='JobQueue.AServerKilledInTheMiddleOfAPass*'
