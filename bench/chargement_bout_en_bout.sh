#!/usr/bin/env bash
# The whole road of a base load, as a user waits for it: our data server
# over the generated university, then the web service connecting to it on
# loopback, logging in and loading the base.
#
#   bench/chargement_bout_en_bout.sh [BUILD_DIR [RUNS [PROFILE]]]
#
# BUILD_DIR (default build/rt, a Release build) holds programs/zvserveur,
# programs/zvservicesweb and bench/zv_flux_serveur_banc; RUNS defaults to 5,
# PROFILE to universite. Each run, in folders of its own (private XDG
# folders, a copy of zvservicesweb so that its stream-transfer trace is
# written beside it, the trace switched on by the run's options):
# - starts `zvserveur --profil PROFILE` on an ephemeral loopback port and
#   waits until it serves;
# - runs `zvservicesweb --demo -SA 127.0.0.1 -ST PORT --port-http 0` and
#   waits for "Base chargée";
# - prints the phases, from the web service's trace and its output:
#   exec to the stream ready (start, login, the base request answered),
#   the base request answered (the server's wait between the request and
#   its answer, from its journal), the stream ready to the first block,
#   the blocks (first to last, their count and compressed size), the last
#   block to "Base chargée", and exec to "Base chargée";
# - prints both programs' peak and steady resident sizes (VmHWM, VmRSS a
#   second after the load: the server serving, the client loaded);
# - runs zv_flux_serveur_banc over the same profile: the server's way of
#   making the stream, and the plain inflate of that same stream.
# Then the medians. Nothing but loopback is used. CI checks the script's
# syntax only (it needs several free cores and about a minute a run).
set -euo pipefail

build=${1:-build/rt}
runs=${2:-5}
profil=${3:-universite}
serveur=$build/programs/zvserveur
client=$build/programs/zvservicesweb
banc=$build/bench/zv_flux_serveur_banc
for f in "$serveur" "$client"; do
  [[ -x $f ]] || { echo "missing: $f (build zvserveur and zvservicesweb in $build)" >&2; exit 2; }
done

racine=$(mktemp -d "${TMPDIR:-/tmp}/zv-bout-en-bout.XXXXXX")
pids=()
nettoyer() {
  local p
  for p in "${pids[@]}"; do kill "$p" 2>/dev/null || true; done
  for p in "${pids[@]}"; do wait "$p" 2>/dev/null || true; done
  rm -rf "$racine"
}
trap nettoyer EXIT

# Milliseconds between two times in seconds (decimal).
ms() { awk -v a="$1" -v b="$2" 'BEGIN { printf "%.0f", (b - a) * 1000 }'; }
# A trace line's time ("dd/mm/yyyy hh:nn:ss:zzz : ...") in seconds.
heure_trace() {
  local l=$1
  date -d "${l:6:4}-${l:3:2}-${l:0:2} ${l:11:8}.${l:20:3}" +%s.%N
}
# A field of /proc/PID/status, in MiB.
statut() { awk -v c="$2:" '$1 == c { printf "%.0f", $2 / 1024 }' "/proc/$1/status" 2>/dev/null || echo "?"; }
# Waits (up to $3 seconds) for a line matching $2 in file $1.
attendre() {
  local fin=$((SECONDS + $3))
  until grep -q -- "$2" "$1" 2>/dev/null; do
    ((SECONDS < fin)) || return 1
    sleep 0.02
  done
}
echec() {
  echo "run $i: $1" >&2
  cat "$2" >&2
  exit 1
}
mediane() { sort -n | awk '{ v[NR] = $1 } END { if (NR) print v[int((NR + 1) / 2)]; else print "?" }'; }

declare -A serie
noter() { serie[$1]+="$2"$'\n'; }

for ((i = 1; i <= runs; i++)); do
  d=$racine/run$i
  mkdir -p "$d"/config/zentavio "$d"/data "$d"/cache "$d"/state "$d"/runtime "$d"/bin
  chmod 700 "$d"/runtime
  export XDG_CONFIG_HOME=$d/config XDG_DATA_HOME=$d/data XDG_CACHE_HOME=$d/cache XDG_STATE_HOME=$d/state \
    XDG_RUNTIME_DIR=$d/runtime
  # The stream-transfer trace, dated to the millisecond.
  printf '<Options><Cardinal nom="reseau.TraceChargementBase" val="1"/></Options>' \
    >"$d/config/zentavio/Options librairies.xml"
  cp "$client" "$d/bin/zvservicesweb"

  "$serveur" --adresse 127.0.0.1 --port-tcp 0 --port-udp aucun --profil "$profil" --journal \
    >"$d/serveur.log" 2>&1 </dev/null &
  ps=$!
  pids+=("$ps")
  attendre "$d/serveur.log" "TCP [0-9]* UDP" 300 || echec "the server did not start" "$d/serveur.log"
  port=$(sed -n 's/.*TCP \([0-9]*\) UDP.*/\1/p' "$d/serveur.log" | head -1)
  sleep 1  # serving: nothing left of its start

  debut=$EPOCHREALTIME
  "$d/bin/zvservicesweb" --demo -SA 127.0.0.1 -ST "$port" --port-http 0 </dev/null 2>&1 \
    > >(while IFS= read -r l; do printf '%s %s\n' "$EPOCHREALTIME" "$l"; done >"$d/client.log") &
  pc=$!
  pids+=("$pc")
  attendre "$d/client.log" "Base chargée" 300 || echec "the base was not loaded" "$d/client.log"
  fin=$(grep -m1 "Base chargée" "$d/client.log" | cut -d' ' -f1)
  sleep 1
  srv_pic=$(statut "$ps" VmHWM) srv_rss=$(statut "$ps" VmRSS)
  cli_pic=$(statut "$pc" VmHWM) cli_rss=$(statut "$pc" VmRSS)
  kill "$pc" "$ps" 2>/dev/null || true
  wait "$pc" 2>/dev/null || true
  wait "$ps" 2>/dev/null || true
  pids=()

  trace=$d/bin/zvservicesweb.TempsTransfertFlux.traces
  pret=$(heure_trace "$(grep -m1 'TraiterStreamPret' "$trace")")
  premier=$(heure_trace "$(grep -m1 'TraiterEnvoiStream' "$trace")")
  dernier=$(heure_trace "$(grep -m1 'Fin transfert' "$trace")")
  blocs=$(awk '/TraiterEnvoiStream/ { n++ } /Fin transfert/ { print n; exit }' "$trace")
  # "Client N : flux Base annoncé en M ms (O octets, P morceaux)"
  annonce=$(grep -m1 "flux Base annoncé" "$d/serveur.log" || true)
  r=$(sed -n 's/.*annoncé en \([0-9]*\) ms.*/\1/p' <<<"$annonce")
  ko=$(sed -n 's/.*(\([0-9]*\) octets.*/\1/p' <<<"$annonce")
  ko=$(((${ko:-0} + 512) / 1024))
  a=$(ms "$debut" "$pret") b=$(ms "$pret" "$premier") c=$(ms "$premier" "$dernier") e=$(ms "$dernier" "$fin")
  t=$(ms "$debut" "$fin")
  echo "run $i: exec->stream ready ${a} ms, base request answered ${r:-?} ms, ready->first block ${b} ms," \
    "blocks ${c} ms ($blocs, ${ko} KiB), last block->\"Base chargée\" ${e} ms, exec->\"Base chargée\" ${t} ms"
  echo "       zvserveur peak ${srv_pic} MiB steady ${srv_rss} MiB;" \
    "zvservicesweb peak ${cli_pic} MiB steady ${cli_rss} MiB"
  noter pret "$a"
  noter requete "${r:-?}"
  noter premier "$b"
  noter blocs "$c"
  noter lecture "$e"
  noter total "$t"
  noter srv_pic "$srv_pic"
  noter srv_rss "$srv_rss"
  noter cli_pic "$cli_pic"
  noter cli_rss "$cli_rss"
  if [[ -x $banc ]]; then
    "$banc" --profil "$profil" | sed 's/^/       /'
  fi
done

m() { printf '%s' "${serie[$1]}" | mediane; }
echo "median of $runs: exec->stream ready $(m pret) ms, base request answered $(m requete) ms," \
  "ready->first block $(m premier) ms, blocks $(m blocs) ms," \
  "last block->\"Base chargée\" $(m lecture) ms, exec->\"Base chargée\" $(m total) ms"
echo "       zvserveur peak $(m srv_pic) MiB steady $(m srv_rss) MiB; zvservicesweb peak $(m cli_pic) MiB" \
  "steady $(m cli_rss) MiB"
