# Sourced by the program's end-to-end tests: a private home with every
# per-user and machine-wide folder of the program inside it, removed on exit.
tmp=$(mktemp -d)
cleanup_hooks=()
trap 'for h in "${cleanup_hooks[@]}"; do eval "$h"; done; rm -rf "$tmp"' EXIT
export HOME="$tmp" XDG_CONFIG_HOME="$tmp/config" XDG_DATA_HOME="$tmp/data" XDG_RUNTIME_DIR="$tmp/run" \
       ZV_REGISTRE_MACHINE="$tmp/machine"
mkdir -p "$XDG_RUNTIME_DIR"

# Waits (30 s at most) until the program started as $1 holds its instance
# lock, that is, until its start-up reached the launch; fails if it died.
wait_until_launched() {
  for _ in $(seq 1 300); do
    kill -0 "$1" 2>/dev/null || return 1
    ls "$XDG_RUNTIME_DIR"/*.lock >/dev/null 2>&1 && return 0
    sleep 0.1
  done
  return 1
}

# Sends SIGTERM to $1 and waits (10 s at most) for it to end; says why and
# fails when it does not stop (it is then killed) or ends with a status
# other than 0.
stop_on_sigterm() {
  kill -TERM "$1"
  for _ in $(seq 1 100); do
    kill -0 "$1" 2>/dev/null || break
    sleep 0.1
  done
  if kill -0 "$1" 2>/dev/null; then
    echo "it did not stop on SIGTERM"; kill -KILL "$1"; return 1
  fi
  wait "$1"
  local rc=$?
  [ "$rc" -eq 0 ] || { echo "exit status $rc"; return 1; }
}
