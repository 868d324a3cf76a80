#!/usr/bin/env bash
# One real SOAP client against the web service on loopback.
#
#   e2e.sh zeep|php SERVER_PROGRAM
#
# Starts the server on an ephemeral port with its settings in a fresh
# folder, reads the address it prints, runs the client with the
# demonstration credentials (the calls of appels_soap.json), then stops the
# server. A client that is not
# installed skips the test (exit 77) with the package to install.
set -u
client=$1
serveur=$2
ici=$(cd "$(dirname "$0")" && pwd)

. "$ici/commun.sh"
commande_client "$client" client

dossier=$(mktemp -d)
"$serveur" "$dossier" 0 > "$dossier/sortie.txt" 2>&1 &
pid=$!
nettoyer() {
  kill -KILL "$pid" 2>/dev/null
  rm -rf "$dossier"
}
trap nettoyer EXIT

port=""
for _ in $(seq 1 100); do
  port=$(sed -n 's|^Service web : http://localhost:\([0-9]*\)/$|\1|p' "$dossier/sortie.txt")
  [ -n "$port" ] && break
  if ! kill -0 "$pid" 2>/dev/null; then break; fi
  sleep 0.1
done
cat "$dossier/sortie.txt"
if [ -z "$port" ]; then
  echo "the server did not start"
  exit 1
fi
login=$(sed -n 's|^Identifiants de démonstration : \(.*\) / \(.*\)$|\1|p' "$dossier/sortie.txt")
motdepasse=$(sed -n 's|^Identifiants de démonstration : \(.*\) / \(.*\)$|\2|p' "$dossier/sortie.txt")
# The calls of appels_soap.json this server answers (those of --demo's
# school aside), then, once, the documents of its port types.
"${commande[@]}" "http://127.0.0.1:$port" "$login" "$motdepasse" "$ici/soapenc.xsd"
rc=$?
if [ "$client" = zeep ]; then
  python3 "$ici/documents_ports.py" "http://127.0.0.1:$port" || rc=1
fi
if ! kill -0 "$pid" 2>/dev/null; then
  echo "the server stopped during the test"
  rc=1
fi
# SIGTERM stops the server cleanly (exit 0, no sanitizer report) within 5 s.
kill "$pid" 2>/dev/null
for _ in $(seq 50); do kill -0 "$pid" 2>/dev/null || break; sleep 0.1; done
if kill -0 "$pid" 2>/dev/null; then
  echo "the server did not stop on SIGTERM"
  rc=1
fi
kill -KILL "$pid" 2>/dev/null
wait "$pid"
statut=$?
if [ "$statut" -ne 0 ]; then
  echo "the server exited with status $statut:"
  cat "$dossier/sortie.txt"
  rc=1
fi
exit $rc
