#!/usr/bin/env bash
# The program runs its loop until SIGTERM, then stops cleanly with status 0.
set -u
exe=$1
. "$(dirname "$0")/test_env.sh"
# On loopback only: the client reaches for a data server on a closed port.
"$exe" -SA 127.0.0.1 -ST 1 >"$tmp/out" 2>&1 &
pid=$!
if ! wait_until_launched "$pid"; then
  echo "the program did not reach its launch:"; cat "$tmp/out"; exit 1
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
