#!/usr/bin/env bash
# A second copy of the program for the same user ends at once with
# "Application déjà lancée" and a failure status; the first goes on.
set -u
exe=$1
. "$(dirname "$0")/test_env.sh"
# On loopback only: as a service, the client reaches again and again for a
# data server on a closed port (attended, it would end at the first refusal).
"$exe" -svc -SA 127.0.0.1 -ST 1 --port-http 0 --adresse-http 127.0.0.1 >"$tmp/first" 2>&1 &
first=$!
cleanup_hooks+=("kill -KILL $first 2>/dev/null")
wait_until_launched "$first" || { echo "the first instance did not reach its launch"; cat "$tmp/first"; exit 1; }
timeout 20 "$exe" -SA 127.0.0.1 -ST 1 --port-http 0 --adresse-http 127.0.0.1 >"$tmp/second" 2>&1; rc=$?
cat "$tmp/second"
grep -q "Application déjà lancée" "$tmp/second" || { echo "no refusal message"; exit 1; }
[ "$rc" -ne 0 ] || { echo "the second instance reported success"; exit 1; }
kill -0 "$first" 2>/dev/null || { echo "the first instance died"; cat "$tmp/first"; exit 1; }
kill -TERM "$first"; wait "$first"; rc1=$?
[ "$rc1" -eq 0 ] || { echo "first instance exit status $rc1"; exit 1; }
echo "1 passed, 0 failed"
