#!/usr/bin/env bash
# The server listens on ephemeral loopback ports, tells them, and stops
# cleanly with status 0 on SIGTERM; a bad option is refused with status 2.
set -u
exe=$1
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
"$exe" --inconnue >"$tmp/refus" 2>&1
[ $? -eq 2 ] || { echo "a bad option was not refused"; cat "$tmp/refus"; exit 1; }
"$exe" --port-tcp 0 --port-udp 0 --dossier "$tmp/base" --journal >"$tmp/out" 2>&1 &
pid=$!
for _ in $(seq 1 100); do
  grep -q "^zvserveur: TCP [1-9][0-9]* UDP [1-9][0-9]*$" "$tmp/out" && break
  sleep 0.1
done
grep -q "^zvserveur: TCP [1-9][0-9]* UDP [1-9][0-9]*$" "$tmp/out" || {
  echo "the ports were not told:"; cat "$tmp/out"; kill -KILL "$pid"; exit 1; }
[ -f "$tmp/base/Demonstration.ztv" ] || { echo "the base was not written"; kill -KILL "$pid"; exit 1; }
kill -TERM "$pid"
for _ in $(seq 1 100); do
  kill -0 "$pid" 2>/dev/null || break
  sleep 0.1
done
if kill -0 "$pid" 2>/dev/null; then
  echo "the server did not stop on SIGTERM"; kill -KILL "$pid"; exit 1
fi
wait "$pid"; rc=$?
cat "$tmp/out"
[ "$rc" -eq 0 ] || { echo "exit status $rc"; exit 1; }
echo "1 passed, 0 failed"
