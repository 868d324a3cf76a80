#!/usr/bin/env bash
# The program runs its loop until SIGTERM, then stops cleanly with status 0.
set -u
exe=$1
. "$(dirname "$0")/test_env.sh"
# On loopback only: as a service, the client reaches again and again for a
# data server on a closed port (attended, it would end at the first refusal).
"$exe" -svc -SA 127.0.0.1 -ST 1 --port-http 0 --adresse-http 127.0.0.1 >"$tmp/out" 2>&1 &
pid=$!
if ! wait_until_launched "$pid"; then
  echo "the program did not reach its launch:"; cat "$tmp/out"; exit 1
fi
stop_on_sigterm "$pid" || { echo "the program did not stop cleanly"; cat "$tmp/out"; exit 1; }
cat "$tmp/out"
echo "1 passed, 0 failed"
