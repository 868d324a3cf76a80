#!/usr/bin/env bash
# The server listens on ephemeral loopback ports, tells them, and stops
# cleanly with status 0 on SIGTERM; a bad option is refused with status 2.
set -u
exe=$1
. "$(dirname "$0")/../zvservicesweb/test_env.sh"
"$exe" --inconnue >"$tmp/refus" 2>&1
[ $? -eq 2 ] || { echo "a bad option was not refused"; cat "$tmp/refus"; exit 1; }
"$exe" --port-tcp 0 --port-udp 0 --dossier "$tmp/base" --journal >"$tmp/out" 2>&1 &
pid=$!
for _ in $(seq 1 600); do
  grep -q "^zvserveur: TCP [1-9][0-9]* UDP [1-9][0-9]*$" "$tmp/out" && break
  sleep 0.1
done
grep -q "^zvserveur: TCP [1-9][0-9]* UDP [1-9][0-9]*$" "$tmp/out" || {
  echo "the ports were not told:"; cat "$tmp/out"; kill -KILL "$pid"; exit 1; }
[ -f "$tmp/base/Demonstration.ztv" ] || { echo "the base was not written"; kill -KILL "$pid"; exit 1; }
stop_on_sigterm "$pid" || { echo "the server did not stop cleanly"; cat "$tmp/out"; exit 1; }
cat "$tmp/out"
echo "1 passed, 0 failed"
