#!/usr/bin/env bash
# The server listens on ephemeral loopback ports, tells them (each step of
# the base it makes told before in its journal), and stops cleanly with
# status 0 on SIGTERM; a bad option is refused with status 2, --help ends
# with status 0.
set -u
exe=$1
. "$(dirname "$0")/../zvservicesweb/test_env.sh"
"$exe" --inconnue >"$tmp/refus" 2>&1
[ $? -eq 2 ] || { echo "a bad option was not refused"; cat "$tmp/refus"; exit 1; }
"$exe" --help >"$tmp/aide" 2>&1 || { echo "--help did not end with status 0"; cat "$tmp/aide"; exit 1; }
"$exe" --port-tcp 0 --port-udp 0 --dossier "$tmp/base" --journal >"$tmp/out" 2>&1 &
pid=$!
for _ in $(seq 1 600); do
  grep -q "^zvserveur: TCP [1-9][0-9]* UDP [1-9][0-9]*$" "$tmp/out" && break
  sleep 0.1
done
grep -q "^zvserveur: TCP [1-9][0-9]* UDP [1-9][0-9]*$" "$tmp/out" || {
  echo "the ports were not told:"; cat "$tmp/out"; kill -KILL "$pid"; exit 1; }
[ -f "$tmp/base/Demonstration.ztv" ] || { echo "the base was not written"; kill -KILL "$pid"; exit 1; }
# What it makes is told in its journal, step by step, before its ports.
avant=$(sed -n '1,/^zvserveur: TCP /p' "$tmp/out")
for i in $(seq 1 20); do
  grep -q "^zvserveur: Génération de la base : .* ($i / 20)\$" <<<"$avant" || {
    echo "generation step $i was not told before the ports:"; cat "$tmp/out"; kill -KILL "$pid"; exit 1; }
done
grep -qx "zvserveur: Préparation du flux de la base pour ses clients" <<<"$avant" || {
  echo "the making of the stream was not told before the ports:"; cat "$tmp/out"; kill -KILL "$pid"; exit 1; }
stop_on_sigterm "$pid" || { echo "the server did not stop cleanly"; cat "$tmp/out"; exit 1; }
cat "$tmp/out"
echo "1 passed, 0 failed"
