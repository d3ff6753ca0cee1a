#!/usr/bin/env bash
# A throwaway MariaDB results server for the upload tests and the benchmark.
#
#   test-mariadb.sh start STATE    initialise a server under a new temp dir, on a
#                                  free loopback port, with TLS (a throwaway CA and
#                                  server certificate), database Tulokset, table
#                                  Kilpailut (sql/Kilpailut.sql) and user ruvo with
#                                  a random password; writes its facts to STATE
#   test-mariadb.sh stop STATE     stop it and remove the temp dir and STATE
#   test-mariadb.sh halt STATE     stop the server only (the data is kept)
#   test-mariadb.sh resume STATE   start a halted server again on the same port
#
# STATE is a file of shell assignments (DIR, PORT, SOCKET, PASSWORD, CA,
# WRONG_CA, PIDFILE) that the tests read.
set -euo pipefail

here="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
cmd="${1:-}"
state="${2:-}"
[ -n "$cmd" ] && [ -n "$state" ] || { echo "usage: $0 start|stop|halt|resume STATE" >&2; exit 2; }

find_bin() {
  for b in "$@"; do
    if command -v "$b" >/dev/null 2>&1; then command -v "$b"; return; fi
    for d in /usr/sbin /usr/bin /usr/local/sbin /usr/local/bin; do
      [ -x "$d/$b" ] && { echo "$d/$b"; return; }
    done
  done
  echo "missing: $*" >&2
  exit 1
}

server_alive() {
  [ -f "$PIDFILE" ] && kill -0 "$(cat "$PIDFILE")" 2>/dev/null
}

port_in_use() {
  (exec 3<>"/dev/tcp/127.0.0.1/$1") 2>/dev/null
}

# Runs the server in the background and waits until it answers.
launch() {
  "$MARIADBD" --no-defaults --user="$(id -un)" --datadir="$DIR/data" --socket="$SOCKET" \
    --pid-file="$PIDFILE" --port="$PORT" --bind-address=127.0.0.1,127.0.0.2 --skip-name-resolve \
    --character-set-server=utf8mb4 --collation-server=utf8mb4_unicode_ci \
    --ssl-ca="$DIR/ca.pem" --ssl-cert="$DIR/server.pem" --ssl-key="$DIR/server-key.pem" \
    --log-error="$DIR/server.log" --skip-log-bin --innodb-buffer-pool-size=32M \
    >/dev/null 2>&1 &
  for _ in $(seq 1 300); do
    if "$CLIENT" --no-defaults --socket="$SOCKET" -uroot -e 'select 1' >/dev/null 2>&1; then
      return 0
    fi
    if ! kill -0 $! 2>/dev/null; then
      return 1
    fi
    sleep 0.1
  done
  return 1
}

halt() {
  if server_alive; then
    local pid
    pid="$(cat "$PIDFILE")"
    kill -TERM "$pid" 2>/dev/null || true
    for _ in $(seq 1 300); do
      kill -0 "$pid" 2>/dev/null || return 0
      sleep 0.1
    done
    kill -KILL "$pid" 2>/dev/null || true
  fi
}

make_certs() {
  local d="$1"
  openssl req -x509 -newkey rsa:2048 -nodes -days 2 -subj "/CN=Ostrala test CA" \
    -keyout "$d/ca-key.pem" -out "$d/ca.pem" >/dev/null 2>&1
  openssl req -x509 -newkey rsa:2048 -nodes -days 2 -subj "/CN=Ostrala other CA" \
    -keyout "$d/wrong-ca-key.pem" -out "$d/wrong-ca.pem" >/dev/null 2>&1
  openssl req -newkey rsa:2048 -nodes -subj "/CN=127.0.0.1" \
    -keyout "$d/server-key.pem" -out "$d/server.csr" >/dev/null 2>&1
  printf 'subjectAltName=IP:127.0.0.1,DNS:localhost\nbasicConstraints=CA:FALSE\n' >"$d/server.ext"
  openssl x509 -req -in "$d/server.csr" -CA "$d/ca.pem" -CAkey "$d/ca-key.pem" -CAcreateserial \
    -days 2 -extfile "$d/server.ext" -out "$d/server.pem" >/dev/null 2>&1
  rm -f "$d/server.csr" "$d/server.ext" "$d/ca-key.pem" "$d/wrong-ca-key.pem" "$d/ca.srl"
}

case "$cmd" in
start)
  MARIADBD="$(find_bin mariadbd mysqld)"
  CLIENT="$(find_bin mariadb mysql)"
  INSTALL_DB="$(find_bin mariadb-install-db mysql_install_db)"
  [ -f "$state" ] && { bash "$0" stop "$state" || true; }
  DIR="$(mktemp -d /tmp/ostrala-db.XXXXXX)"
  chmod 700 "$DIR"
  SOCKET="$DIR/s"
  PIDFILE="$DIR/server.pid"
  PASSWORD="$(od -An -N16 -tx1 /dev/urandom | tr -d ' \n')"
  make_certs "$DIR"
  "$INSTALL_DB" --no-defaults --datadir="$DIR/data" --auth-root-authentication-method=normal \
    --skip-test-db --skip-name-resolve --user="$(id -un)" >"$DIR/install.log" 2>&1 || {
    cat "$DIR/install.log" >&2; rm -rf "$DIR"; exit 1; }
  started=0
  for _ in $(seq 1 20); do
    PORT=$(( 20000 + RANDOM % 30000 ))
    port_in_use "$PORT" && continue
    if launch; then started=1; break; fi
    halt
  done
  if [ "$started" -ne 1 ]; then
    cat "$DIR/server.log" >&2 || true
    halt; rm -rf "$DIR"; exit 1
  fi
  "$CLIENT" --no-defaults --socket="$SOCKET" -uroot --default-character-set=utf8mb4 <<SQL
CREATE DATABASE Tulokset CHARACTER SET utf8mb4 COLLATE utf8mb4_unicode_ci;
CREATE USER 'ruvo'@'127.0.0.1' IDENTIFIED BY '$PASSWORD';
SQL
  "$CLIENT" --no-defaults --socket="$SOCKET" -uroot --default-character-set=utf8mb4 Tulokset \
    <"$here/sql/Kilpailut.sql"
  "$CLIENT" --no-defaults --socket="$SOCKET" -uroot <<SQL
GRANT SELECT, INSERT ON Tulokset.Kilpailut TO 'ruvo'@'127.0.0.1';
SQL
  umask 077
  cat >"$state" <<EOF
DIR='$DIR'
PORT='$PORT'
SOCKET='$SOCKET'
PIDFILE='$PIDFILE'
PASSWORD='$PASSWORD'
CA='$DIR/ca.pem'
WRONG_CA='$DIR/wrong-ca.pem'
MARIADBD='$MARIADBD'
CLIENT='$CLIENT'
EOF
  ;;
stop)
  [ -f "$state" ] || exit 0
  # shellcheck disable=SC1090
  . "$state"
  halt
  case "$DIR" in /tmp/ostrala-db.*) rm -rf "$DIR" ;; esac
  rm -f "$state"
  ;;
halt)
  # shellcheck disable=SC1090
  . "$state"
  halt
  ;;
resume)
  # shellcheck disable=SC1090
  . "$state"
  server_alive || launch
  ;;
*)
  echo "usage: $0 start|stop|halt|resume STATE" >&2
  exit 2
  ;;
esac
