#!/usr/bin/env bash
# The program runs its loop until SIGTERM, then stops cleanly with status 0.
set -u
exe=$1
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
export HOME="$tmp" XDG_CONFIG_HOME="$tmp/config" XDG_DATA_HOME="$tmp/data" XDG_RUNTIME_DIR="$tmp/run" ZV_REGISTRE_MACHINE="$tmp/machine"
mkdir -p "$XDG_RUNTIME_DIR"
"$exe" >"$tmp/out" 2>&1 &
pid=$!
sleep 1
if ! kill -0 "$pid" 2>/dev/null; then
  echo "the program ended before SIGTERM:"; cat "$tmp/out"; exit 1
fi
kill -TERM "$pid"
for _ in $(seq 1 100); do
  kill -0 "$pid" 2>/dev/null || break
  sleep 0.1
done
if kill -0 "$pid" 2>/dev/null; then
  echo "the program did not stop on SIGTERM"; kill -KILL "$pid"; exit 1
fi
wait "$pid"; rc=$?
cat "$tmp/out"
[ "$rc" -eq 0 ] || { echo "exit status $rc"; exit 1; }
echo "1 passed, 0 failed"
