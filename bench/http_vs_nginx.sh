#!/usr/bin/env bash
# Load test of the web service's HTTP server against nginx, on loopback.
#
# Both servers answer every GET with the same fixed 1 KiB body and
# "Connection: close": ours (zv_http_banc, built in Release) and nginx from
# the distribution (one worker, access log off, `return 200`). In the same
# run, the web service itself (`zvservicesweb --demo`: the program logged in
# to its built-in data server, the base loaded, with its demonstration
# credentials) takes
# the SOAP call `RGBEnZvSvcWCouleur` posted with Basic credentials (every
# answer closes the connection) and `GET /wsdl` (the whole native
# document), beside nginx answering `GET /wsdl` with a fixed file of the
# same bytes (the row nginx_wsdl, and the ratio wsdl / nginx_wsdl); then
# the write round trip `ModifierLibelleMatiere` (soap_ecriture, below) at
# one and at 16 clients beside nginx's fixed answer of its size, and the
# read `PlaceCours` of one course of the school (soap_lecture, below) in
# the same way. Each
# server is pinned to one core, the load tool (wrk) to other
# cores, one connection per request at each of ZV_BENCH_CLIENTS concurrent
# clients ("16 256") for ZV_BENCH_SECONDS (10) each, ZV_BENCH_ROUNDS (1)
# times in turn. Prints the medians of the request rates, the ratios to our
# fixed answer and to nginx, the medians of the p99 latencies, and the
# server's processor time per request (user and system, from /proc, which
# a machine busy with other work disturbs less than the rates);
# a run with socket errors or a status other than 2xx is reported invalid
# (exit 1). Then the system calls each server makes per request: strace -c
# -f attached to the running server over ZV_BENCH_STRACE_REQUESTS (2000)
# requests sent one after the other, each in one write on its own
# connection (ZV_BENCH_STRACE_DETAIL=1 prints each server's table).
#
# ZV_BENCH_BUILD_DIR (build/release-bench) is the Release build with the
# benchmarks; ZV_BENCH_COMPARE_DIR, when set, a folder holding another
# `zv_http_banc` and `zvservicesweb` (an earlier build), measured in the same
# run beside ours (their rows end in "@").
#
# With ZV_BENCH_CALLGRIND=1, then, the instructions each of our servers
# spends per request and per byte sent (callgrind, counters zeroed once the
# server is ready, ZV_BENCH_CALLGRIND_REQUESTS (500) requests one after the
# other): the fixed 1 KiB answer of zv_http_banc and GET /wsdl of the web
# service (valgrind is installed when missing; the web service's start
# under callgrind takes a few minutes).
#
# Then the large answer (soap_grande_reponse): our data server over the
# generated university (`zvserveur --profil universite`), a second web
# service logged in to it on loopback (the direct road), and the operation
# `grande_operation` (below) posted with Basic credentials at
# ZV_BENCH_GRANDE_CLIENTS ("1 16") clients, beside nginx serving a file of
# the same bytes (nginx_grande): MB/s of XML written, p99, and the web
# service's resident size before the runs and its peak during them
# (sampled every 20 ms). ZV_BENCH_GRANDE=0 leaves it out.
#
# Then the students' scenarios over the same web service (soap_ical, the
# timetable of one student; soap_grand_tableau, NomsTableauDEtudiants of
# 1 000 keys and of all of them), and with ZV_BENCH_COMPARE_DIR the same
# over the earlier build's web service logged in to the same data server.
# ZV_BENCH_ETUDIANTS=seuls measures those scenarios alone: no fixed
# answer, write, read, large answer, system calls nor callgrind runs.
#
# Installs nginx, wrk and strace with apt-get when they are missing. CI
# builds the benchmarks but never runs this script.
set -euo pipefail
cd "$(dirname "$0")/.."

clients_list=${ZV_BENCH_CLIENTS:-16 256}
ecriture_clients=${ZV_BENCH_ECRITURE_CLIENTS:-1 16}
lecture_clients=${ZV_BENCH_LECTURE_CLIENTS:-1 16}
etudiants_seuls=""
if [ "${ZV_BENCH_ETUDIANTS:-}" = seuls ]; then
  etudiants_seuls=1
  clients_list="" ecriture_clients="" lecture_clients=""
fi
# The large answer of soap_grande_reponse: the largest array operation the
# web service serves over the university ("port type#operation").
grande_operation=${ZV_BENCH_GRANDE_OPERATION:-IZvSvcWCours#TousLesCours}
seconds=${ZV_BENCH_SECONDS:-10}
rounds=${ZV_BENCH_ROUNDS:-1}
build=${ZV_BENCH_BUILD_DIR:-build/release-bench}
compare=${ZV_BENCH_COMPARE_DIR:-}
strace_requests=${ZV_BENCH_STRACE_REQUESTS:-2000}
# Cores: one per server, the rest of the list for wrk.
core_ours=${ZV_BENCH_CORE_SERVER:-2}
core_nginx=${ZV_BENCH_CORE_NGINX:-3}
cores_wrk=${ZV_BENCH_CORES_WRK:-4-7}
threads_wrk=${ZV_BENCH_WRK_THREADS:-4}
port_ours=${ZV_BENCH_PORT_SERVER:-18080}
port_nginx=${ZV_BENCH_PORT_NGINX:-18081}
port_svcw=${ZV_BENCH_PORT_SVCW:-18082}
port_ours_cmp=${ZV_BENCH_PORT_SERVER_COMPARE:-18083}
port_svcw_cmp=${ZV_BENCH_PORT_SVCW_COMPARE:-18084}
core_svcw=${ZV_BENCH_CORE_SVCW:-$core_ours}

missing=()
command -v nginx >/dev/null || [ -x /usr/sbin/nginx ] || missing+=(nginx-light)
command -v wrk >/dev/null || missing+=(wrk)
command -v taskset >/dev/null || missing+=(util-linux)
command -v strace >/dev/null || missing+=(strace)
if [ ${#missing[@]} -gt 0 ]; then
  SUDO=""; [ "$(id -u)" -ne 0 ] && SUDO=sudo
  $SUDO apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $SUDO apt-get install -y -qq --no-install-recommends "${missing[@]}" >/dev/null
fi
nginx_bin=$(command -v nginx || echo /usr/sbin/nginx)

launcher=()
command -v ccache >/dev/null && launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache -DCMAKE_C_COMPILER_LAUNCHER=ccache)
cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DZV_BENCH=ON -DZV_TESTS=OFF "${launcher[@]}" >/dev/null
cmake --build "$build" --target zv_http_banc zvservicesweb >/dev/null

work=$(mktemp -d)
pids=()
cleanup() {
  for p in "${pids[@]}"; do kill "$p" 2>/dev/null || true; done
  wait 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT

body=$(head -c 1024 /dev/zero | tr '\0' 'z')
cat >"$work/nginx.conf" <<EOF
worker_processes 1;
daemon off;
pid $work/nginx.pid;
error_log $work/nginx-error.log;
events { worker_connections 4096; }
http {
  access_log off;
  keepalive_timeout 0;
  server_tokens off;
  client_body_temp_path $work;
  proxy_temp_path $work;
  fastcgi_temp_path $work;
  uwsgi_temp_path $work;
  scgi_temp_path $work;
  server {
    listen 127.0.0.1:$port_nginx backlog=4096;
    location / {
      default_type text/plain;
      return 200 "$body";
    }
    location = /wsdl {
      default_type text/xml;
      alias $work/wsdl.xml;
    }
    location = /ecriture {
      default_type application/soap+xml;
      alias $work/ecriture.xml;
    }
    location = /lecture {
      default_type application/soap+xml;
      alias $work/lecture.xml;
    }
    location = /grande {
      default_type application/soap+xml;
      alias $work/grande.xml;
    }
  }
}
EOF

declare -A pid_of
start_banc() {  # name binary port
  taskset -c "$core_ours" "$2" "$3" &
  pids+=($!)
  pid_of[$1]=$!
}
start_svcw() {  # name binary port
  # Its own settings, journals and instance lock.
  mkdir -p "$work/$1/config" "$work/$1/data" "$work/$1/run"
  chmod 700 "$work/$1/run"
  XDG_CONFIG_HOME="$work/$1/config" XDG_DATA_HOME="$work/$1/data" ZV_REGISTRE_MACHINE="$work/$1/machine" \
    XDG_RUNTIME_DIR="$work/$1/run" \
    taskset -c "$core_svcw" "$2" --demo --port-http "$3" >"$work/$1.txt" 2>&1 &
  pids+=($!)
  pid_of[$1]=$!
}
start_banc zv_http_banc "$build/bench/zv_http_banc" "$port_ours"
taskset -c "$core_nginx" "$nginx_bin" -c "$work/nginx.conf" -p "$work" &
pids+=($!)
pid_of[nginx]=$!
start_svcw svcw "$build/programs/zvservicesweb" "$port_svcw"
if [ -n "$compare" ]; then
  start_banc zv_http_banc@ "$compare/zv_http_banc" "$port_ours_cmp"
  start_svcw svcw@ "$compare/zvservicesweb" "$port_svcw_cmp"
fi

# The SOAP request, SOAP 1.2 as the native document describes it, with the
# demonstration credentials the web service prints.
# It prints them once its base is generated and loaded and its server listens:
# on a busy machine that may take a few seconds.
for f in svcw ${compare:+svcw@}; do
  for _ in $(seq 300); do grep -q "^Identifiants" "$work/$f.txt" 2>/dev/null && break; sleep 0.1; done
done
# Written to a file, the line names the login alone: the password is the
# default setting's.
identifiants=$(sed -n 's|^Identifiants de démonstration : login \([^,]*\), .*$|\1:DEMO|p' "$work/svcw.txt")
[ -n "$identifiants" ] || { echo "bench: the web service did not start" >&2; cat "$work/svcw.txt" >&2; exit 1; }
autorisation="Basic $(printf '%s' "$identifiants" | base64 -w0)"
action='urn:ZvSvcW2010:IZvSvcWAdmin#RGBEnZvSvcWCouleur'
requete='<?xml version="1.0" encoding="utf-8"?><soap:Envelope xmlns:soap="http://www.w3.org/2003/05/soap-envelope"><soap:Body><zv:RGBEnZvSvcWCouleur xmlns:zv="http://www.zentavio.fr/frahtm/ZvSvcW.html"><R>1</R><G>2</G><B>3</B></zv:RGBEnZvSvcWCouleur></soap:Body></soap:Envelope>'
# nginx's /wsdl: the same bytes as ours, from a file.
curl -sf "http://127.0.0.1:$port_svcw/wsdl" -H "Host: 127.0.0.1:$port_nginx" >"$work/wsdl.xml" ||
  { echo "bench: GET /wsdl is not answered" >&2; exit 1; }
script_post() {  # file authorization action body: a wrk script posting that SOAP call
  cat >"$1" <<EOF
wrk.method = "POST"
wrk.headers["Authorization"] = "$2"
wrk.headers["Content-Type"] = 'application/soap+xml; charset=utf-8; action="$3"'
wrk.body = '$4'
EOF
}
script_post "$work/rgb.lua" "$autorisation" "$action" "$requete"

# Every server must answer before the load starts.
ports=("$port_ours" "$port_nginx" "$port_svcw")
[ -n "$compare" ] && ports+=("$port_ours_cmp" "$port_svcw_cmp")
for port in "${ports[@]}"; do
  for _ in $(seq 50); do
    curl -sf -o /dev/null "http://127.0.0.1:$port/" && break
    sleep 0.1
  done
  curl -sf -o /dev/null "http://127.0.0.1:$port/" || { echo "bench: nothing answers on port $port" >&2; exit 1; }
done

invalid=0
# The processes that serve each run.
declare -A serveurs=([zv_http_banc]="${pid_of[zv_http_banc]}" [nginx]="${pid_of[nginx]} $(pgrep -P "${pid_of[nginx]}" | tr '\n' ' ')"
                     [nginx_wsdl]="${pid_of[nginx]} $(pgrep -P "${pid_of[nginx]}" | tr '\n' ' ')"
                     [soap_rgb]="${pid_of[svcw]}" [wsdl]="${pid_of[svcw]}")
[ -n "$compare" ] && serveurs+=([zv_http_banc@]="${pid_of[zv_http_banc@]}" [soap_rgb@]="${pid_of[svcw@]}" [wsdl@]="${pid_of[svcw@]}")
ticks() {  # pid...: their user and system time so far, in clock ticks
  local t=0
  for p in "$@"; do t=$((t + $(awk '{ print $14 + $15 }' "/proc/$p/stat"))); done
  echo "$t"
}
run() {  # name port [path [wrk options]]: runs wrk, adds its rate, p99 and CPU µs per request to $work/name.rates
  # shellcheck disable=SC2086
  local avant; avant=$(ticks ${serveurs[$1]})
  # wrk wants at least one connection per thread.
  local threads=$(( clients < threads_wrk ? clients : threads_wrk ))
  taskset -c "$cores_wrk" wrk -t"$threads" -c"$clients" -d"${seconds}s" --latency \
    -H "Connection: close" "${@:4}" "http://127.0.0.1:$2${3:-/}" >"$work/$1.txt"
  # shellcheck disable=SC2086
  local cpu=$(( $(ticks ${serveurs[$1]}) - avant ))
  # wrk counts the end of a body that ends with the close (the large
  # answer's) as a read error, once per answer: those runs are valid when
  # the read errors are all they have, at most one per request.
  local motif="Socket errors|Non-2xx"
  if [[ " ${fin_par_fermeture:-} " == *" $1 "* ]] &&
     awk '/Socket errors:/ { gsub(/,/, ""); if ($4 + $8 + $10 > 0) bad = 1; r = $6 }
          / requests in / { n = $1 }
          END { exit (bad || r > n) ? 1 : 0 }' "$work/$1.txt"; then
    motif="Non-2xx"
  fi
  if grep -qE "$motif" "$work/$1.txt"; then
    echo "bench: $1: the run had errors, it is invalid:" >&2
    grep -E "Socket errors|Non-2xx" "$work/$1.txt" >&2
    invalid=1
  fi
  # wrk prints "99%  1.23ms" (or us, or s): in milliseconds.
  awk -v cpu="$cpu" -v hz="$(getconf CLK_TCK)" '/^Requests\/sec:/ { r = $2 }
       / requests in / { n = $1 }
       $1 == "99%" { v = $2; u = v; gsub(/[0-9.]/, "", u); gsub(/[a-z]/, "", v);
                     p = v * ((u == "us") ? 0.001 : (u == "s") ? 1000 : 1) }
       END { print r, p, (n > 0) ? cpu * 1e6 / hz / n : 0 }' "$work/$1.txt" >>"$work/$1.rates"
}
median() {  # name column: the median over the rounds
  sort -g -k"$2" "$work/$1.rates" | awk -v c="$2" '{ v[NR] = $c } END { print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'
}
rate() { median "$1" 1; }
p99() { printf '%.3f' "$(median "$1" 2)"; }
cpu() { printf '%.1f' "$(median "$1" 3)"; }
ratio() { awk -v a="$(rate "$1")" -v b="$(rate "$2")" 'BEGIN { printf "%.2f", a / b }'; }
paire() {  # name port script nginx-name nginx-path: the rounds of a SOAP call posted to /soap and of nginx
  rm -f "$work/$1.rates" "$work/$4.rates"
  for _ in $(seq "$rounds"); do
    run "$1" "$2" /soap -s "$3"
    run "$4" "$port_nginx" "$5"
  done
}

curl -s -H "Authorization: $autorisation" -H "Content-Type: application/soap+xml; action=\"$action\"" \
  --data-binary "$requete" "http://127.0.0.1:$port_svcw/soap" | grep -q "RGBEnZvSvcWCouleurResponse" ||
  { echo "bench: the SOAP call is not answered" >&2; exit 1; }

for clients in $clients_list; do
  names=(zv_http_banc nginx soap_rgb wsdl nginx_wsdl)
  [ -n "$compare" ] && names+=(zv_http_banc@ soap_rgb@ wsdl@)
  for n in "${names[@]}"; do rm -f "$work/$n.rates"; done
  # The rounds interleave the servers, so that a busier moment of the
  # machine weighs on all of them alike; the medians are printed.
  for _ in $(seq "$rounds"); do
    run zv_http_banc "$port_ours"
    run nginx "$port_nginx"
    run soap_rgb "$port_svcw" /soap -s "$work/rgb.lua"
    run wsdl "$port_svcw" /wsdl
    run nginx_wsdl "$port_nginx" /wsdl
    if [ -n "$compare" ]; then
      run zv_http_banc@ "$port_ours_cmp"
      run soap_rgb@ "$port_svcw_cmp" /soap -s "$work/rgb.lua"
      run wsdl@ "$port_svcw_cmp" /wsdl
    fi
  done
  echo "$clients clients, one connection per request, medians of $rounds rounds of ${seconds} s"
  printf '%-14s %12s %10s %14s %10s %12s\n' run "requests/s" "p99 (ms)" "/ fixed ours" "/ nginx" "CPU µs/req"
  for r in "${names[@]}"; do
    printf '%-14s %12s %10s %14s %10s %12s\n' "$r" "$(rate "$r")" "$(p99 "$r")" "$(ratio "$r" zv_http_banc)" \
      "$(ratio "$r" nginx)" "$(cpu "$r")"
  done
  echo "wsdl / nginx_wsdl (the same bytes): $(ratio wsdl nginx_wsdl)"
  echo
done

# System calls per request: strace attached to the running server (all its
# threads) while one client sends a fixed number of requests, each in one
# write on its own connection, and reads each answer to its end.
printf 'GET / HTTP/1.1\r\nHost: 127.0.0.1\r\nConnection: close\r\n\r\n' >"$work/get.txt"
printf 'GET /wsdl HTTP/1.1\r\nHost: 127.0.0.1\r\nConnection: close\r\n\r\n' >"$work/wsdl.txt"
requete_post() {  # file authorization action body: that SOAP call as one whole request, closing
  printf 'POST /soap HTTP/1.1\r\nHost: 127.0.0.1\r\nConnection: close\r\nAuthorization: %s\r\nContent-Type: application/soap+xml; charset=utf-8; action="%s"\r\nContent-Length: %d\r\n\r\n%s' \
    "$2" "$3" "${#4}" "$4" >"$1"
}
requete_post "$work/rgb.txt" "$autorisation" "$action" "$requete"
cat >"$work/requests.py" <<'EOF'
import socket, sys
port, request, n = int(sys.argv[1]), open(sys.argv[2], "rb").read(), int(sys.argv[3])
for _ in range(n):
    with socket.create_connection(("127.0.0.1", port)) as s:
        s.sendall(request)
        while s.recv(65536):
            pass
EOF
count_calls() {  # name port request-file pid...
  local name=$1 port=$2 file=$3
  shift 3
  local attach=()
  for p in "$@"; do attach+=(-p "$p"); done
  strace -c -f -q -o "$work/strace-$name.txt" "${attach[@]}" &
  local tracer=$!
  sleep 0.5
  python3 "$work/requests.py" "$port" "$file" "$strace_requests"
  kill -INT "$tracer"
  wait "$tracer" 2>/dev/null || true
  awk -v n="$strace_requests" -v name="$name" '$NF == "total" { printf "%-14s %10.2f\n", name, $4 / n }' \
    "$work/strace-$name.txt"
}
# The write round trip (soap_ecriture): ModifierLibelleMatiere on one
# school subject, each request a label the subject does not have (so that
# every request reaches the data server and comes back as its orders
# before the answer), beside nginx answering a fixed body of the same size
# (nginx_ecriture), at ZV_BENCH_ECRITURE_CLIENTS ("1 16") clients.
soap12='<?xml version="1.0" encoding="utf-8"?><soap:Envelope xmlns:soap="http://www.w3.org/2003/05/soap-envelope"><soap:Body>'
soap12_fin='</soap:Body></soap:Envelope>'
zv='xmlns:zv="http://www.zentavio.fr/frahtm/ZvSvcW.html"'
appeler() {  # port-type operation body: the answer
  curl -s --max-time 30 -H "Authorization: $autorisation" \
    -H "Content-Type: application/soap+xml; charset=utf-8; action=\"urn:ZvSvcW2010:$1#$2\"" \
    --data-binary "$soap12<zv:$2 $zv>$3</zv:$2>$soap12_fin" "http://127.0.0.1:$port_svcw/soap"
}
appeler_matieres() { appeler IZvSvcWMatieres "$@"; }
tableau_paire() {  # name nginx-name title...: the rows of a SOAP call and of nginx's fixed answer
  echo "${*:3}"
  printf '%-14s %12s %10s %10s %12s\n' run "requests/s" "p99 (ms)" "/ nginx" "CPU µs/req"
  for r in "$1" "$2"; do
    printf '%-14s %12s %10s %10s %12s\n' "$r" "$(rate "$r")" "$(p99 "$r")" "$(ratio "$r" "$2")" "$(cpu "$r")"
  done
  echo
}
# The keys come prefixed by the answer's namespace; none (a program that
# does not serve the port type) leaves the scenario out.
matiere=$({ appeler_matieres ToutesLesMatieres "" || true; } | { grep -o 'TZvSvcWCleMatiere>[0-9]*<' || true; } |
  head -1 | tr -dc '0-9')
if [ -z "$matiere" ]; then
  echo "bench: soap_ecriture: the web service does not serve IZvSvcWMatieres: not measured"
else
  appeler_matieres ModifierLibelleMatiere "<AMatiere>$matiere</AMatiere><ALibelle>Banc 0</ALibelle>" >"$work/ecriture.xml"
  grep -q "ModifierLibelleMatiereResponse" "$work/ecriture.xml" ||
    { echo "bench: ModifierLibelleMatiere is not answered: $(cat "$work/ecriture.xml")" >&2; exit 1; }
  cat >"$work/ecriture.lua" <<LUA
local n = 0
local id = 0
setup = function(thread) id = id + 1; thread:set("id", id) end
request = function()
  n = n + 1
  local corps = '$soap12<zv:ModifierLibelleMatiere $zv><AMatiere>$matiere</AMatiere><ALibelle>Banc ' ..
                id .. '-' .. n .. '</ALibelle></zv:ModifierLibelleMatiere>$soap12_fin'
  return wrk.format("POST", "/soap", {
    ["Authorization"] = "$autorisation",
    ["Content-Type"] = 'application/soap+xml; charset=utf-8; action="urn:ZvSvcW2010:IZvSvcWMatieres#ModifierLibelleMatiere"',
  }, corps)
end
LUA
  serveurs+=([soap_ecriture]="${pid_of[svcw]}" [nginx_ecriture]="${serveurs[nginx]}")
  for clients in $ecriture_clients; do
    paire soap_ecriture "$port_svcw" "$work/ecriture.lua" nginx_ecriture /ecriture
    tableau_paire soap_ecriture nginx_ecriture "write round trip, $clients client(s), one connection per request," \
      "medians of $rounds rounds of ${seconds} s (answer of $(wc -c <"$work/ecriture.xml") bytes)"
  done
fi

# The read (soap_lecture): PlaceCours of one course of the school, posted
# with Basic credentials, one connection per request, beside nginx
# answering a fixed body of the same bytes (nginx_lecture), at
# ZV_BENCH_LECTURE_CLIENTS ("1 16") clients.
cours=$({ appeler IZvSvcWCours TousLesCours "" || true; } | { grep -o 'TZvSvcWCleCours>[0-9]*<' || true; } |
  head -1 | tr -dc '0-9')
if [ -z "$cours" ]; then
  echo "bench: soap_lecture: the web service does not serve IZvSvcWCours: not measured"
else
  corps_lecture="<ACours>$cours</ACours>"
  appeler IZvSvcWCours PlaceCours "$corps_lecture" >"$work/lecture.xml"
  grep -q "PlaceCoursResponse" "$work/lecture.xml" ||
    { echo "bench: PlaceCours is not answered: $(cat "$work/lecture.xml")" >&2; exit 1; }
  enveloppe_lecture="$soap12<zv:PlaceCours $zv>$corps_lecture</zv:PlaceCours>$soap12_fin"
  script_post "$work/lecture.lua" "$autorisation" "urn:ZvSvcW2010:IZvSvcWCours#PlaceCours" "$enveloppe_lecture"
  requete_post "$work/lecture.txt" "$autorisation" "urn:ZvSvcW2010:IZvSvcWCours#PlaceCours" "$enveloppe_lecture"
  serveurs+=([soap_lecture]="${pid_of[svcw]}" [nginx_lecture]="${serveurs[nginx]}")
  for clients in $lecture_clients; do
    paire soap_lecture "$port_svcw" "$work/lecture.lua" nginx_lecture /lecture
    tableau_paire soap_lecture nginx_lecture "read PlaceCours of course $cours, $clients client(s), one connection" \
      "per request, medians of $rounds rounds of ${seconds} s (answer of $(wc -c <"$work/lecture.xml") bytes)"
  done
fi

# The large answer (soap_grande_reponse), see the top of this file.
if [ "${ZV_BENCH_GRANDE:-1}" != 0 ]; then
  cmake --build "$build" --target zvserveur >/dev/null
  mkdir -p "$work/univ/config" "$work/univ/data" "$work/univ/run"
  chmod 700 "$work/univ/run"
  XDG_CONFIG_HOME="$work/univ/config" XDG_DATA_HOME="$work/univ/data" XDG_RUNTIME_DIR="$work/univ/run" \
    "$build/programs/zvserveur" --adresse 127.0.0.1 --port-tcp 0 --port-udp aucun --profil universite --journal \
    >"$work/univ.txt" 2>&1 </dev/null &
  pids+=($!)
  for _ in $(seq 3000); do grep -q "TCP [0-9]* UDP" "$work/univ.txt" 2>/dev/null && break; sleep 0.1; done
  port_univ=$(sed -n 's/.*TCP \([0-9]*\) UDP.*/\1/p' "$work/univ.txt" | head -1)
  [ -n "$port_univ" ] || { echo "bench: zvserveur --profil universite did not start" >&2; cat "$work/univ.txt" >&2; exit 1; }
  port_grande=${ZV_BENCH_PORT_GRANDE:-18086}
  svcw_universite() {  # name binary port: a web service logged in to the university, its pid in $pid_universite
    mkdir -p "$work/$1/config" "$work/$1/data" "$work/$1/run"
    chmod 700 "$work/$1/run"
    XDG_CONFIG_HOME="$work/$1/config" XDG_DATA_HOME="$work/$1/data" ZV_REGISTRE_MACHINE="$work/$1/machine" \
      XDG_RUNTIME_DIR="$work/$1/run" \
      taskset -c "$core_svcw" "$2" --demo -SA 127.0.0.1 -ST "$port_univ" --port-http "$3" >"$work/$1.txt" 2>&1 </dev/null &
    pids+=($!)
    pid_universite=$!
    for _ in $(seq 3000); do grep -q "^Identifiants" "$work/$1.txt" 2>/dev/null && break; sleep 0.1; done
    for _ in $(seq 3000); do grep -q "Base chargée" "$work/$1.txt" 2>/dev/null && break; sleep 0.1; done
  }
  svcw_universite grande "$build/programs/zvservicesweb" "$port_grande"
  pid_grande=$pid_universite
  login_grande=$(sed -n 's|^Identifiants de démonstration : login \([^,]*\), .*$|\1:DEMO|p' "$work/grande.txt")
  [ -n "$login_grande" ] || { echo "bench: the university's web service did not start" >&2; cat "$work/grande.txt" >&2; exit 1; }
  autorisation_grande="Basic $(printf '%s' "$login_grande" | base64 -w0)"
  port_type_grande=${grande_operation%%#*}
  op_grande=${grande_operation#*#}
  action_grande="urn:ZvSvcW2010:$port_type_grande#$op_grande"
  requete_grande="$soap12<zv:$op_grande $zv/>$soap12_fin"
  curl -s --max-time 60 -H "Authorization: $autorisation_grande" \
    -H "Content-Type: application/soap+xml; charset=utf-8; action=\"$action_grande\"" \
    --data-binary "$requete_grande" "http://127.0.0.1:$port_grande/soap" -D "$work/grande.head" >"$work/grande.xml"
  rss() { awk '$1 == "VmRSS:" { print $2 }' "/proc/$1/status"; }
  echantillonner() {  # pid file: $rss_avant now, then the resident size every 20 ms into the file
    rss_avant=$(rss "$1")
    echo "$rss_avant" >"$2"
    ( while kill -0 "$1" 2>/dev/null; do rss "$1" >>"$2"; sleep 0.02; done ) &
    echantillonneur=$!
  }
  fin_echantillons() {  # file: the sampling stopped, its peak in $rss_pic
    kill "$echantillonneur" 2>/dev/null || true
    wait "$echantillonneur" 2>/dev/null || true
    rss_pic=$(sort -n "$1" | tail -1)
  }
  tableau_debit() {  # answer-size name nginx-name: the rows of a large answer and of nginx's, in MB/s of XML
    printf '%-20s %12s %10s %10s %10s\n' run "requests/s" "MB/s XML" "p99 (ms)" "/ nginx"
    for r in "$2" "$3"; do
      printf '%-20s %12s %10s %10s %10s\n' "$r" "$(rate "$r")" \
        "$(awk -v r="$(rate "$r")" -v t="$1" 'BEGIN { printf "%.1f", r * t / 1e6 }')" "$(p99 "$r")" "$(ratio "$r" "$3")"
    done
  }
  if [ -n "$etudiants_seuls" ]; then
    :
  elif ! grep -q "${op_grande}Response" "$work/grande.xml"; then
    echo "bench: soap_grande_reponse: $grande_operation is not answered: not measured"
    head -c 500 "$work/grande.xml"; echo
  else
    taille_grande=$(wc -c <"$work/grande.xml")
    cles_grande=$(grep -o '</NS1:[A-Za-z]*>' "$work/grande.xml" | sort | uniq -c | sort -rn | head -1 | awk '{ print $1 }')
    script_post "$work/grande.lua" "$autorisation_grande" "$action_grande" "$requete_grande"
    serveurs+=([soap_grande_reponse]="$pid_grande" [nginx_grande]="${serveurs[nginx]}")
    fin_par_fermeture="soap_grande_reponse"
    echantillonner "$pid_grande" "$work/grande.rss"
    for clients in ${ZV_BENCH_GRANDE_CLIENTS:-1 16}; do
      paire soap_grande_reponse "$port_grande" "$work/grande.lua" nginx_grande /grande
      echo "large answer $grande_operation over the university, $clients client(s), one connection per request," \
           "medians of $rounds rounds of ${seconds} s (answer of $taille_grande bytes, $cles_grande items;" \
           "$(grep -ci '^content-length' "$work/grande.head" | sed 's/^0$/no length, ended by the close/;s/^1$/with its length/'))"
      tableau_debit "$taille_grande" soap_grande_reponse nginx_grande
      echo
    done
    # wrk does not check the bodies that end with the close: one client
    # reads ZV_BENCH_GRANDE_CONTROLES (200) answers to their end, each of
    # them whole.
    printf 'POST /soap HTTP/1.1\r\nHost: 127.0.0.1\r\nAuthorization: %s\r\nContent-Type: application/soap+xml; charset=utf-8; action="%s"\r\nContent-Length: %d\r\n\r\n%s' \
      "$autorisation_grande" "$action_grande" "${#requete_grande}" "$requete_grande" >"$work/grande.req"
    python3 - "$port_grande" "$work/grande.req" "${ZV_BENCH_GRANDE_CONTROLES:-200}" "$taille_grande" <<'PY' || invalid=1
import socket, sys, time
port, request, n, size = int(sys.argv[1]), open(sys.argv[2], "rb").read(), int(sys.argv[3]), int(sys.argv[4])
bad, t0 = 0, time.monotonic()
for _ in range(n):
    with socket.create_connection(("127.0.0.1", port)) as s:
        s.sendall(request)
        parts = []
        while True:
            b = s.recv(1 << 16)
            if not b: break
            parts.append(b)
        answer = b"".join(parts)
        bad += len(answer) - answer.index(b"\r\n\r\n") - 4 != size
elapsed = time.monotonic() - t0
print(f"check: {n} answers read to the close by one client, {bad} not whole, {n * size / elapsed / 1e6:.1f} MB/s")
sys.exit(1 if bad else 0)
PY
    fin_echantillons "$work/grande.rss"
    echo "web service resident size: $((rss_avant / 1024)) MiB before, peak $((rss_pic / 1024)) MiB during" \
         "(+$(((rss_pic - rss_avant))) KiB; target at most 16 buffers of 64 KiB and 1 MB: +2048 KiB)"
    echo
  fi

  # The students' scenarios over the same university web service, then,
  # with ZV_BENCH_COMPARE_DIR, over the earlier build's web service logged
  # in to the same data server (its rows end in "@").
  appeler_grande() {  # port-type operation body-file: the answer (the envelope kept beside the body)
    { printf '%s<zv:%s %s>' "$soap12" "$2" "$zv"; cat "$3"; printf '</zv:%s>%s' "$2" "$soap12_fin"; } >"$3.env"
    curl -s --max-time 120 -H "Authorization: $autorisation_grande" \
      -H "Content-Type: application/soap+xml; charset=utf-8; action=\"urn:ZvSvcW2010:$1#$2\"" \
      --data-binary "@$3.env" "http://127.0.0.1:$port_etudiants/soap"
  }
  script_post_fichier() {  # lua-file action envelope-file: a wrk script posting the envelope read from its file
    cat >"$1" <<LUA
local f = io.open("$3", "rb")
wrk.method = "POST"
wrk.headers["Authorization"] = "$autorisation_grande"
wrk.headers["Content-Type"] = 'application/soap+xml; charset=utf-8; action="$2"'
wrk.body = f:read("*a")
f:close()
LUA
  }
  scenarios_etudiants() {  # suffix port pid: soap_ical and soap_grand_tableau of that web service
    local sfx=$1 port_etudiants=$2 pid_etudiants=$3
    : >"$work/vide.body"
    appeler_grande IZvSvcWEtudiants TousLesEtudiants "$work/vide.body" >"$work/etudiants.xml" || true
    { grep -o 'TZvSvcWCleEtudiant>[0-9]*<' "$work/etudiants.xml" || true; } | tr -dc '0-9\n' | sed '/^$/d' \
      >"$work/etudiants.txt"
    if [ ! -s "$work/etudiants.txt" ]; then
      echo "bench: soap_ical$sfx, soap_grand_tableau$sfx: the university's web service serves no students: not measured"
      return
    fi
    # soap_ical: the timetable of the first student over weeks 1 to 52,
    # beside nginx answering a file of the same bytes (nginx_ical).
    etudiant=$(head -1 "$work/etudiants.txt")
    {
      printf '<AEtudiant>%s</AEtudiant><ADomaine>' "$etudiant"
      for w in $(seq 52); do printf '<zv:TZvSvcWSemaine>%s</zv:TZvSvcWSemaine>' "$w"; done
      printf '</ADomaine><AAvecFuseauHoraire>true</AAvecFuseauHoraire><AAvecDateSeances>false</AAvecDateSeances>'
      printf '<AAvecType>false</AAvecType><AAvecPonderation>false</AAvecPonderation><AAvecMemo>false</AAvecMemo>'
      printf '<AAvecEffectif>false</AAvecEffectif><AAvecSites>false</AAvecSites>'
      for m in Matiere Enseignants Regroupements Promotions TD Options Salles; do
        printf '<AFormatTexte%s>1</AFormatTexte%s>' "$m" "$m"
      done
    } >"$work/ical.body"
    appeler_grande IZvSvcWEtudiants IcalEmploiDuTempsEtudiant "$work/ical.body" >"$work/ical.xml" || true
    if ! grep -q "IcalEmploiDuTempsEtudiantResponse" "$work/ical.xml"; then
      echo "bench: soap_ical$sfx: IcalEmploiDuTempsEtudiant is not answered: $(head -c 500 "$work/ical.xml")"
    else
      script_post_fichier "$work/ical.lua" "urn:ZvSvcW2010:IZvSvcWEtudiants#IcalEmploiDuTempsEtudiant" \
        "$work/ical.body.env"
      serveurs+=([soap_ical$sfx]="$pid_etudiants" [nginx_ical]="${serveurs[nginx]}")
      cp "$work/ical.xml" "$work/grande.xml"
      for clients in ${ZV_BENCH_ICAL_CLIENTS:-1 16}; do
        paire "soap_ical$sfx" "$port_etudiants" "$work/ical.lua" nginx_ical /grande
        tableau_paire "soap_ical$sfx" nginx_ical "timetable of student $etudiant over weeks 1 to 52, $clients client(s)," \
          "one connection per request, medians of $rounds rounds of ${seconds} s (answer of" \
          "$(wc -c <"$work/ical.xml") bytes)"
      done
    fi
    # soap_grand_tableau: NomsTableauDEtudiants of the first 1000 keys, then
    # of all of them, beside nginx answering a file of the same bytes: MB/s
    # of XML written and the web service's resident peak for each.
    serveurs+=([soap_grand_tableau$sfx]="$pid_etudiants" [nginx_grand_tableau]="${serveurs[nginx]}")
    fin_par_fermeture="soap_grande_reponse soap_grand_tableau soap_grand_tableau@"
    for n in 1000 "$(wc -l <"$work/etudiants.txt")"; do
      {
        printf '<ATableau>'
        head -n "$n" "$work/etudiants.txt" | sed 's|.*|<zv:TZvSvcWCleEtudiant>&</zv:TZvSvcWCleEtudiant>|' | tr -d '\n'
        printf '</ATableau>'
      } >"$work/noms.body"
      appeler_grande IZvSvcWEtudiants NomsTableauDEtudiants "$work/noms.body" >"$work/noms.xml" || true
      if ! grep -q "NomsTableauDEtudiantsResponse" "$work/noms.xml"; then
        echo "bench: soap_grand_tableau$sfx: NomsTableauDEtudiants is not answered: $(head -c 500 "$work/noms.xml")"
        break
      fi
      cp "$work/noms.xml" "$work/grande.xml"
      script_post_fichier "$work/noms.lua" "urn:ZvSvcW2010:IZvSvcWEtudiants#NomsTableauDEtudiants" \
        "$work/noms.body.env"
      taille_noms=$(wc -c <"$work/noms.xml")
      echantillonner "$pid_etudiants" "$work/noms.rss"
      for clients in ${ZV_BENCH_GRAND_TABLEAU_CLIENTS:-16}; do
        paire "soap_grand_tableau$sfx" "$port_etudiants" "$work/noms.lua" nginx_grand_tableau /grande
        echo "NomsTableauDEtudiants of $n keys over the university, $clients client(s), one connection per request," \
             "medians of $rounds rounds of ${seconds} s (request of $(wc -c <"$work/noms.body.env") bytes, answer of" \
             "$taille_noms bytes)"
        tableau_debit "$taille_noms" "soap_grand_tableau$sfx" nginx_grand_tableau
      done
      fin_echantillons "$work/noms.rss"
      echo "web service$sfx resident size with $n keys: $((rss_avant / 1024)) MiB before, peak $((rss_pic / 1024))" \
           "MiB during (+$((rss_pic - rss_avant)) KiB; target the same within 1 MB for 1 000 and all keys)"
      echo
    done
  }
  scenarios_etudiants "" "$port_grande" "$pid_grande"
  if [ -n "$compare" ]; then
    port_grande_cmp=${ZV_BENCH_PORT_GRANDE_COMPARE:-18087}
    svcw_universite grande@ "$compare/zvservicesweb" "$port_grande_cmp"
    scenarios_etudiants @ "$port_grande_cmp" "$pid_universite"
  fi
fi

if [ -z "$etudiants_seuls" ]; then
echo "system calls per request ($strace_requests requests, one write each)"
count_calls zv_http_banc "$port_ours" "$work/get.txt" "${pid_of[zv_http_banc]}"
count_calls nginx "$port_nginx" "$work/get.txt" "${pid_of[nginx]}" $(pgrep -P "${pid_of[nginx]}")
count_calls soap_rgb "$port_svcw" "$work/rgb.txt" "${pid_of[svcw]}"
count_calls wsdl "$port_svcw" "$work/wsdl.txt" "${pid_of[svcw]}"
[ -f "$work/lecture.txt" ] && count_calls soap_lecture "$port_svcw" "$work/lecture.txt" "${pid_of[svcw]}"
if [ -n "$compare" ]; then
  count_calls zv_http_banc@ "$port_ours_cmp" "$work/get.txt" "${pid_of[zv_http_banc@]}"
  count_calls soap_rgb@ "$port_svcw_cmp" "$work/rgb.txt" "${pid_of[svcw@]}"
  count_calls wsdl@ "$port_svcw_cmp" "$work/wsdl.txt" "${pid_of[svcw@]}"
fi
if [ -n "${ZV_BENCH_STRACE_DETAIL:-}" ]; then
  for f in "$work"/strace-*.txt; do echo "== $(basename "$f" .txt)"; cat "$f"; done
fi
fi

if [ -n "${ZV_BENCH_CALLGRIND:-}" ] && [ -z "$etudiants_seuls" ]; then
  command -v valgrind >/dev/null || {
    SUDO=""; [ "$(id -u)" -ne 0 ] && SUDO=sudo
    DEBIAN_FRONTEND=noninteractive $SUDO apt-get install -y -qq --no-install-recommends valgrind >/dev/null
  }
  cg_requests=${ZV_BENCH_CALLGRIND_REQUESTS:-500}
  cg_port=${ZV_BENCH_PORT_CALLGRIND:-18085}
  instructions() {  # name port request-file ready-test command...: instructions per request, per byte
    local name=$1 port=$2 file=$3 ready=$4
    shift 4
    valgrind --tool=callgrind --callgrind-out-file="$work/cg-$name.out" "$@" >"$work/cg-$name.txt" 2>&1 &
    local pid=$!
    pids+=("$pid")
    for _ in $(seq 3000); do eval "$ready" && break; sleep 0.1; done
    python3 "$work/requests.py" "$port" "$file" 5  # warm
    callgrind_control -z "$pid" >/dev/null 2>&1
    local octets; octets=$(python3 - "$port" "$file" <<'PY'
import socket, sys
with socket.create_connection(("127.0.0.1", int(sys.argv[1]))) as s:
    s.sendall(open(sys.argv[2], "rb").read())
    n = 0
    while True:
        b = s.recv(65536)
        if not b: break
        n += len(b)
print(n)
PY
)
    python3 "$work/requests.py" "$port" "$file" "$((cg_requests - 1))"
    callgrind_control -d "$pid" >/dev/null 2>&1
    sleep 1
    kill "$pid" 2>/dev/null || true
    wait "$pid" 2>/dev/null || true
    local total; total=$(cat "$work"/cg-"$name".out.* 2>/dev/null | awk '/^(summary|totals):/ { t = $2 } END { print t + 0 }')
    awk -v t="$total" -v n="$cg_requests" -v o="$octets" -v name="$name" \
      'BEGIN { printf "%-14s %12.0f %10d %10.2f\n", name, t / n, o, t / n / o }'
    echo "$total $octets" >"$work/cg-$name.res"
  }
  echo
  echo "instructions per request under callgrind ($cg_requests requests, one connection each)"
  printf '%-14s %12s %10s %10s\n' run "instr/req" "bytes" "instr/byte"
  printf 'GET / HTTP/1.1\r\nHost: 127.0.0.1\r\nConnection: close\r\n\r\n' >"$work/get-cg.txt"
  instructions zv_http_banc "$cg_port" "$work/get-cg.txt" "curl -sf -o /dev/null http://127.0.0.1:$cg_port/" \
    "$build/bench/zv_http_banc" "$cg_port"
  mkdir -p "$work/cg/config" "$work/cg/data" "$work/cg/run"
  chmod 700 "$work/cg/run"
  XDG_CONFIG_HOME="$work/cg/config" XDG_DATA_HOME="$work/cg/data" ZV_REGISTRE_MACHINE="$work/cg/machine" \
    XDG_RUNTIME_DIR="$work/cg/run" \
    instructions wsdl "$((cg_port + 1))" "$work/wsdl.txt" "grep -q '^Identifiants' $work/cg-wsdl.txt" \
    "$build/programs/zvservicesweb" --demo --port-http "$((cg_port + 1))"
  read -r ti to <"$work/cg-zv_http_banc.res"
  read -r wi wo <"$work/cg-wsdl.res"
  awk -v ti="$ti" -v to="$to" -v wi="$wi" -v wo="$wo" \
    'BEGIN { if (ti > 0 && wo > 0) printf "wsdl / fixed answer, instructions per byte sent: %.2f\n", (wi / wo) / (ti / to) }'
fi

echo "targets: soap_rgb at least 0.85 of nginx and zv_http_banc at least 0.95 of nginx at each client count," \
     "wsdl at least 0.95 of nginx_wsdl at 16 clients, p99 under 2 ms at 16 clients, wsdl p99 under 5 ms;" \
     "soap_ecriture p99 under 5 ms at one client; soap_lecture at least 0.85 of nginx_lecture at 16 clients," \
     "p99 under 2 ms; soap_grande_reponse at least 200 MB/s of XML, its peak" \
     "resident size at most 16 buffers and 1 MB above its size before; soap_ical p99 under 5 ms at 16 clients" \
     "and at least 0.5 of nginx_ical; soap_grand_tableau at least 200 MB/s of XML, its resident peak the same" \
     "within 1 MB for 1 000 and all keys;" \
     "at most 9 system calls per request; under callgrind, GET /wsdl at most 1.5 times the fixed answer's" \
     "instructions per byte sent"
exit "$invalid"
