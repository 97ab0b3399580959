# shellcheck shell=bash
# A private server of a test script's own (one it may kill), under a
# folder of its own that goes at the end, whatever the outcome:
# start_own_server <port offset> starts it above ZENTARA_TEST_PORT_BASE,
# sets $work and loads the server's env (ZENTARA_DB_PORT, ZENTARA_DB_USER,
# ZENTARA_DB_PASSWORD, ZENTARA_DB_HOME). Needs scripts/lib.sh sourced first.
start_own_server() {
  work=$(mktemp -d)
  # shellcheck disable=SC2154
  trap 'stop_db "$work/db"; rm -rf "$(db_home "$work/db")" "$work"' EXIT
  # A server's first start may fail on a busy machine (its bootstrap shares
  # /tmp with every other one): one more try from scratch.
  local started=no
  for _ in 1 2; do
    if start_db "$work/db" $(( ${ZENTARA_TEST_PORT_BASE:-33161} + $1 )) >"$work/start.log" 2>&1; then
      started=yes
      break
    fi
    stop_db "$work/db"
    rm -rf "$(db_home "$work/db")" "$work/db"
  done
  if [ "$started" != yes ]; then
    cat "$work/start.log"
    return 1
  fi
  # shellcheck disable=SC1091
  source "$work/db/env"
}
