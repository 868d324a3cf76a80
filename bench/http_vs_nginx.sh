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
# document). Each server is pinned to one core, the load tool (wrk) to other
# cores, one connection per request at ZV_BENCH_CLIENTS concurrent clients
# (16) for ZV_BENCH_SECONDS (10) each. Prints the request rates, the ratios
# to our fixed answer and to nginx, and the p99 latencies; a run with socket
# errors or a status other than 2xx is reported invalid (exit 1).
#
# Installs nginx and wrk with apt-get when they are missing. CI builds the
# benchmarks but never runs this script.
set -euo pipefail
cd "$(dirname "$0")/.."

clients=${ZV_BENCH_CLIENTS:-16}
seconds=${ZV_BENCH_SECONDS:-10}
build=${ZV_BENCH_BUILD_DIR:-build/bench}
# Cores: one per server, the rest of the list for wrk.
core_ours=${ZV_BENCH_CORE_SERVER:-2}
core_nginx=${ZV_BENCH_CORE_NGINX:-3}
cores_wrk=${ZV_BENCH_CORES_WRK:-4-7}
threads_wrk=${ZV_BENCH_WRK_THREADS:-4}
port_ours=${ZV_BENCH_PORT_SERVER:-18080}
port_nginx=${ZV_BENCH_PORT_NGINX:-18081}
port_svcw=${ZV_BENCH_PORT_SVCW:-18082}
core_svcw=${ZV_BENCH_CORE_SVCW:-$core_ours}

missing=()
command -v nginx >/dev/null || [ -x /usr/sbin/nginx ] || missing+=(nginx-light)
command -v wrk >/dev/null || missing+=(wrk)
command -v taskset >/dev/null || missing+=(util-linux)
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
  }
}
EOF

taskset -c "$core_ours" "$build/bench/zv_http_banc" "$port_ours" &
pids+=($!)
taskset -c "$core_nginx" "$nginx_bin" -c "$work/nginx.conf" -p "$work" &
pids+=($!)
mkdir -p "$work/svcw/config" "$work/svcw/data"
XDG_CONFIG_HOME="$work/svcw/config" XDG_DATA_HOME="$work/svcw/data" ZV_REGISTRE_MACHINE="$work/svcw/machine" \
  taskset -c "$core_svcw" "$build/programs/zvservicesweb" --demo --port-http "$port_svcw" >"$work/svcw.txt" 2>&1 &
pids+=($!)

# The SOAP request, SOAP 1.2 as the native document describes it, with the
# demonstration credentials the web service prints.
for _ in $(seq 50); do grep -q "^Identifiants" "$work/svcw.txt" 2>/dev/null && break; sleep 0.1; done
identifiants=$(sed -n 's|^Identifiants de démonstration : \(.*\) / \(.*\)$|\1:\2|p' "$work/svcw.txt")
[ -n "$identifiants" ] || { echo "bench: the web service did not start" >&2; cat "$work/svcw.txt" >&2; exit 1; }
autorisation="Basic $(printf '%s' "$identifiants" | base64 -w0)"
action='urn:ZvSvcW2010:IZvSvcWAdmin#RGBEnZvSvcWCouleur'
requete='<?xml version="1.0" encoding="utf-8"?><soap:Envelope xmlns:soap="http://www.w3.org/2003/05/soap-envelope"><soap:Body><zv:RGBEnZvSvcWCouleur xmlns:zv="http://www.zentavio.fr/frahtm/ZvSvcW.html"><R>1</R><G>2</G><B>3</B></zv:RGBEnZvSvcWCouleur></soap:Body></soap:Envelope>'
cat >"$work/rgb.lua" <<EOF
wrk.method = "POST"
wrk.headers["Authorization"] = "$autorisation"
wrk.headers["Content-Type"] = 'application/soap+xml; charset=utf-8; action="$action"'
wrk.body = '$requete'
EOF

# Both must answer before the load starts.
for port in "$port_ours" "$port_nginx" "$port_svcw"; do
  for _ in $(seq 50); do
    curl -sf -o /dev/null "http://127.0.0.1:$port/" && break
    sleep 0.1
  done
  curl -sf -o /dev/null "http://127.0.0.1:$port/" || { echo "bench: nothing answers on port $port" >&2; exit 1; }
done

invalid=0
run() {  # name port [path [wrk options]]: runs wrk, leaves its report in $work/name.txt
  taskset -c "$cores_wrk" wrk -t"$threads_wrk" -c"$clients" -d"${seconds}s" --latency \
    -H "Connection: close" "${@:4}" "http://127.0.0.1:$2${3:-/}" >"$work/$1.txt"
  if grep -qE "Socket errors|Non-2xx" "$work/$1.txt"; then
    echo "bench: $1: the run had errors, it is invalid:" >&2
    grep -E "Socket errors|Non-2xx" "$work/$1.txt" >&2
    invalid=1
  fi
}
rate() { awk '/^Requests\/sec:/ { print $2 }' "$work/$1.txt"; }
# wrk prints "99%  1.23ms" (or us, or s): in milliseconds.
p99() {
  awk '$1 == "99%" { v = $2; u = v; gsub(/[0-9.]/, "", u); gsub(/[a-z]/, "", v);
       f = (u == "us") ? 0.001 : (u == "s") ? 1000 : 1; printf "%.3f", v * f }' "$work/$1.txt"
}

curl -s -H "Authorization: $autorisation" -H "Content-Type: application/soap+xml; action=\"$action\"" \
  --data-binary "$requete" "http://127.0.0.1:$port_svcw/soap" | grep -q "RGBEnZvSvcWCouleurResponse" ||
  { echo "bench: the SOAP call is not answered" >&2; exit 1; }
run zv_http_banc "$port_ours"
run nginx "$port_nginx"
run soap_rgb "$port_svcw" /soap -s "$work/rgb.lua"
run wsdl "$port_svcw" /wsdl

ratio() { awk -v a="$(rate "$1")" -v b="$(rate "$2")" 'BEGIN { printf "%.2f", a / b }'; }
printf '%-14s %12s %10s %14s %10s\n' run "requests/s" "p99 (ms)" "/ fixed ours" "/ nginx"
for r in zv_http_banc nginx soap_rgb wsdl; do
  printf '%-14s %12s %10s %14s %10s\n' "$r" "$(rate $r)" "$(p99 $r)" "$(ratio $r zv_http_banc)" "$(ratio $r nginx)"
done
echo "$clients clients, one connection per request; targets: soap_rgb at least 0.80 of zv_http_banc" \
     "with p99 under 2 ms, wsdl p99 under 5 ms"
exit "$invalid"
