#!/usr/bin/env bash
# A second copy of the program for the same user ends at once with
# "Application déjà lancée" and a failure status; the first goes on.
set -u
exe=$1
tmp=$(mktemp -d)
trap 'kill -KILL $first 2>/dev/null; rm -rf "$tmp"' EXIT
export HOME="$tmp" XDG_CONFIG_HOME="$tmp/config" XDG_DATA_HOME="$tmp/data" XDG_RUNTIME_DIR="$tmp/run" ZV_REGISTRE_MACHINE="$tmp/machine"
mkdir -p "$XDG_RUNTIME_DIR"
"$exe" >"$tmp/first" 2>&1 &
first=$!
sleep 1
timeout 20 "$exe" >"$tmp/second" 2>&1; rc=$?
cat "$tmp/second"
grep -q "Application déjà lancée" "$tmp/second" || { echo "no refusal message"; exit 1; }
[ "$rc" -ne 0 ] || { echo "the second instance reported success"; exit 1; }
kill -0 "$first" 2>/dev/null || { echo "the first instance died"; cat "$tmp/first"; exit 1; }
kill -TERM "$first"; wait "$first"; rc1=$?
[ "$rc1" -eq 0 ] || { echo "first instance exit status $rc1"; exit 1; }
echo "1 passed, 0 failed"
