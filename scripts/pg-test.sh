#!/usr/bin/env bash
# Runs the database bridge tests (tests_db) against a throwaway PostgreSQL
# cluster: its own data folder and port, listening on 127.0.0.1 only, run by an
# unprivileged user (the "postgres" account when started as root), removed
# with everything in it afterwards. Not part of the default test command.
#
#   scripts/pg-test.sh [--install] [gtest arguments...]
#
# --install installs the Debian postgresql package first when it is missing
# (through scripts/setup.sh). BUILD_DIR (default build) holds the built tests;
# PG_TEST_PORT (default 54329) is the port.
#
# After the tests, when the benchmarks are built, it prints the peak memory of
# reading a table of 10^6 rows through the bridge (bench/db/dbmemory.cpp) on
# the same server: a figure to read, not a pass or fail.
#
# The cluster's password is made up for the run: it lives only in a password
# file readable by its owner (PGPASSFILE, read by libpq), never on a command
# line, in the environment or in a log.
set -euo pipefail
cd "$(dirname "$0")/.."
BUILD_DIR=${BUILD_DIR:-build}
PORT=${PG_TEST_PORT:-54329}

if [[ "${1:-}" == "--install" ]]; then
  shift
  bash scripts/setup.sh postgresql
fi
PGBIN=$(ls -d /usr/lib/postgresql/*/bin 2>/dev/null | sort -V | tail -n 1 || true)
if [[ -z "$PGBIN" || ! -x "$PGBIN/initdb" ]]; then
  echo "pg-test: PostgreSQL is not installed (run with --install)" >&2
  exit 1
fi
TESTS="$BUILD_DIR/tests/db/tests_db"
if [[ ! -x "$TESTS" ]]; then
  echo "pg-test: $TESTS is not built" >&2
  exit 1
fi

# The server must not run as root: as root, hand it to the postgres account.
AS=()
if [[ $(id -u) -eq 0 ]]; then
  AS=(runuser -u postgres --)
fi

WORK=$(mktemp -d "${TMPDIR:-/tmp}/kelrune-pg-XXXXXX")
chmod 711 "$WORK"
mkdir "$WORK/data" "$WORK/socket" "$WORK/server"
SERVER_PWFILE="$WORK/server/pw"
export PGPASSFILE="$WORK/pgpass"

cleanup() {
  "${AS[@]}" "$PGBIN/pg_ctl" -D "$WORK/data" -m immediate stop >/dev/null 2>&1 || true
  rm -rf "$WORK"
}
trap cleanup EXIT

PASSWORD=$(head -c 24 /dev/urandom | base64 | tr -d '/+=\n')
(umask 077; printf '%s\n' "$PASSWORD" >"$SERVER_PWFILE"; printf '127.0.0.1:%s:*:kelrune:%s\n' "$PORT" "$PASSWORD" >"$PGPASSFILE")
unset PASSWORD
if [[ ${#AS[@]} -gt 0 ]]; then
  chown -R postgres "$WORK/data" "$WORK/socket" "$WORK/server"
fi

"${AS[@]}" "$PGBIN/initdb" -D "$WORK/data" -U kelrune --auth=scram-sha-256 --pwfile="$SERVER_PWFILE" \
  --encoding=UTF8 --locale=C >"$WORK/initdb.log" 2>&1 || { cat "$WORK/initdb.log" >&2; exit 1; }
rm -f "$SERVER_PWFILE"
"${AS[@]}" "$PGBIN/pg_ctl" -D "$WORK/data" -l "$WORK/socket/server.log" -w \
  -o "-c listen_addresses=127.0.0.1 -p $PORT -c unix_socket_directories=$WORK/socket" start >/dev/null
"$PGBIN/createdb" -h 127.0.0.1 -p "$PORT" -U kelrune kelrune

echo "pg-test: PostgreSQL $("$PGBIN/postgres" --version | awk '{print $3}') on 127.0.0.1:$PORT"
export KELRUNE_PG_TEST_PORT=$PORT KELRUNE_PG_TEST_DB=kelrune KELRUNE_PG_TEST_USER=kelrune
"$TESTS" "$@"

MEMORY_BENCH="$BUILD_DIR/bench/db/bench_dbmemory"
if [[ -x "$MEMORY_BENCH" ]]; then
  echo "pg-test: peak memory of reading 10^6 rows (growth of the peak resident memory)"
  for Read in Bridge WholeResult; do
    "$MEMORY_BENCH" --benchmark_filter="^$Read" 2>/dev/null | grep -E "^$Read" | sed "s/^/pg-test:   /"
  done
fi
