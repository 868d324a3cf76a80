#!/usr/bin/env bash
# Start-up of the web service against nginx's, on loopback.
#
# Each run launches `zvservicesweb --demo` (its own data server in the
# process, the login, the base loaded, the web service started) and times
# the launch to the first 200 answered on GET /wsdl; then nginx from the
# distribution (one worker, `return 200`) to its first 200 on GET /, as a
# yardstick of what starting a server and answering costs here. The runs
# alternate between the programs; each is pinned to one core. Prints the
# median and the lowest time of each, in milliseconds. The programs' settings
# and journals go to a folder in memory (/dev/shm when there is one), so that
# the times are the programs' and not the disk's (the settings store syncs
# each file it writes).
#
# ZV_BENCH_RUNS (11) runs each; ZV_BENCH_BUILD_DIR (build/release-bench)
# the Release build with the benchmarks; ZV_BENCH_COMPARE_DIR, when set, a
# folder holding another `zvservicesweb` (an earlier build) timed in the
# same runs. Installs nginx with apt-get when it is missing. CI builds the
# benchmarks but never runs this script.
set -euo pipefail
cd "$(dirname "$0")/.."

runs=${ZV_BENCH_RUNS:-11}
build=${ZV_BENCH_BUILD_DIR:-build/release-bench}
core=${ZV_BENCH_CORE_SERVER:-2}
compare=${ZV_BENCH_COMPARE_DIR:-}

command -v nginx >/dev/null || [ -x /usr/sbin/nginx ] || {
  SUDO=""; [ "$(id -u)" -ne 0 ] && SUDO=sudo
  $SUDO apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $SUDO apt-get install -y -qq --no-install-recommends nginx-light >/dev/null
}
nginx_bin=$(command -v nginx || echo /usr/sbin/nginx)

launcher=()
command -v ccache >/dev/null && launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache -DCMAKE_C_COMPILER_LAUNCHER=ccache)
cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DZV_BENCH=ON -DZV_TESTS=OFF "${launcher[@]}" >/dev/null
cmake --build "$build" --target zvservicesweb >/dev/null

work=$(mktemp -d -p "$([ -d /dev/shm ] && [ -w /dev/shm ] && echo /dev/shm || echo "${TMPDIR:-/tmp}")")
trap 'rm -rf "$work"' EXIT

ZV_WORK="$work" ZV_RUNS="$runs" ZV_CORE="$core" ZV_NGINX="$nginx_bin" \
ZV_OURS="$build/programs/zvservicesweb" ZV_COMPARE="${compare:+$compare/zvservicesweb}" python3 - <<'EOF'
import os, socket, statistics, subprocess, time

work, runs, core = os.environ["ZV_WORK"], int(os.environ["ZV_RUNS"]), os.environ["ZV_CORE"]

def free_port():
    with socket.socket() as s:
        s.bind(("127.0.0.1", 0))
        return s.getsockname()[1]

def first_200(port, path, deadline):
    """Polls until GET path answers 200; the time it did, None at the deadline."""
    request = f"GET {path} HTTP/1.1\r\nHost: 127.0.0.1\r\nConnection: close\r\n\r\n".encode()
    while time.monotonic() < deadline:
        try:
            with socket.create_connection(("127.0.0.1", port), timeout=1) as s:
                s.sendall(request)
                head = s.recv(12)
                if head.startswith(b"HTTP/1.") and head[9:12] == b"200":
                    return time.monotonic()
        except OSError:
            pass
        time.sleep(0.0002)
    return None

def zvservicesweb(binary, tag):
    def start(port, run):
        home = os.path.join(work, f"{tag}{run}")
        os.makedirs(home + "/run", mode=0o700)
        # Its own settings, journals and instance lock.
        env = dict(os.environ, XDG_CONFIG_HOME=home + "/config", XDG_DATA_HOME=home + "/data",
                   ZV_REGISTRE_MACHINE=home + "/machine", XDG_RUNTIME_DIR=home + "/run")
        return subprocess.Popen(["taskset", "-c", core, binary, "--demo", "--port-http", str(port)],
                                env=env, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL), "/wsdl"
    return start

def nginx(port, run):
    conf = os.path.join(work, f"nginx{run}.conf")
    with open(conf, "w") as f:
        f.write(f"""worker_processes 1; daemon off; pid {work}/nginx{run}.pid; error_log {work}/nginx-error.log;
events {{ worker_connections 1024; }}
http {{ access_log off; client_body_temp_path {work}; proxy_temp_path {work}; fastcgi_temp_path {work};
       uwsgi_temp_path {work}; scgi_temp_path {work};
       server {{ listen 127.0.0.1:{port}; location / {{ return 200 "ok"; }} }} }}
""")
    return subprocess.Popen(["taskset", "-c", core, os.environ["ZV_NGINX"], "-c", conf, "-p", work],
                            stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL), "/"

programs = [("zvservicesweb --demo", zvservicesweb(os.environ["ZV_OURS"], "svcw"))]
if os.environ.get("ZV_COMPARE"):
    programs.append(("compared build", zvservicesweb(os.environ["ZV_COMPARE"], "compared")))
programs.append(("nginx", nginx))

times = {name: [] for name, _ in programs}
failed = False
for run in range(runs):
    for name, start in programs:
        port = free_port()
        t0 = time.monotonic()
        process, path = start(port, run)
        t1 = first_200(port, path, t0 + 30)
        process.terminate()
        process.wait()
        if t1 is None:
            print(f"bench: {name} did not answer 200 within 30 s")
            failed = True
        else:
            times[name].append((t1 - t0) * 1000)

print(f"{'program':<22} {'median (ms)':>12} {'lowest (ms)':>12}   {runs} runs, launch to the first 200")
for name, values in times.items():
    if values:
        print(f"{name:<22} {statistics.median(values):12.1f} {min(values):12.1f}")
print("target: zvservicesweb --demo to the first 200 on GET /wsdl in 20 ms at most")
raise SystemExit(1 if failed else 0)
EOF
