#!/usr/bin/env python3
"""What one client without a password can make the programs hold, measured
once at full size (the unit tests show the same with small settings).

    bench/attaques_ressources.py ZVSERVICESWEB ZVSERVEUR

Use a Release build. Everything runs on loopback, in a private home:
1. the web service's resident size before, with 2 000 connections without
   credentials each holding 99 KB of a 100 KB body (from 127.0.0.2-9, 250
   each), and 10 s after they are closed;
2. zvserveur's resident size before and while 10 clients that have not
   logged in announce a 200 MiB frame and send for 3 s;
3. the web service started under a limit of 1 024 open files (soft and
   hard): 1 100 idle sockets from 127.0.0.2, then how long a GET /wsdl from
   127.0.0.10 takes.
"""
import os
import re
import socket
import struct
import subprocess
import sys
import tempfile
import time
import urllib.request

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "tests", "e2e"))
from boucle_locale import port_libre  # noqa: E402

programme, zvserveur = sys.argv[1:3]
home = tempfile.mkdtemp()
env = dict(os.environ, HOME=home, XDG_CONFIG_HOME=f"{home}/config", XDG_DATA_HOME=f"{home}/data",
           XDG_RUNTIME_DIR=f"{home}/run", ZV_REGISTRE_MACHINE=f"{home}/machine")
os.makedirs(f"{home}/run")


def rss(pid):
    with open(f"/proc/{pid}/status") as f:
        return int(re.search(r"VmRSS:\s+(\d+)", f.read()).group(1)) / 1024


def connecter(port, source):
    s = socket.socket()
    s.bind((source, 0))
    s.connect(("127.0.0.1", port))
    return s


def demarrer_service(port_donnees, prefixe=()):
    port = port_libre()
    sortie = open(f"{home}/service.txt", "w")
    p = subprocess.Popen([*prefixe, programme, "--demo", "-SA", "127.0.0.1", "-ST", str(port_donnees),
                          "--port-http", str(port)], stdout=sortie, stderr=subprocess.STDOUT, env=env)
    fin = time.time() + 60
    while "Service web : " not in open(f"{home}/service.txt").read():
        if time.time() > fin or p.poll() is not None:
            sys.exit("the web service did not serve:\n" + open(f"{home}/service.txt").read())
        time.sleep(0.1)
    return p, port


serveur = subprocess.Popen([zvserveur, "--adresse", "127.0.0.1", "--port-tcp", "0", "--port-udp", "aucun"],
                           stdout=subprocess.PIPE, stderr=subprocess.STDOUT, text=True, env=env)
port_donnees = int(re.match(r"zvserveur: TCP (\d+) ", serveur.stdout.readline()).group(1))

# 1. Bodies held without credentials.
service, port = demarrer_service(port_donnees)
time.sleep(1)
avant = rss(service.pid)
clients = []
entete = b"POST /soap HTTP/1.1\r\nHost: h\r\nContent-Length: 100000\r\n\r\n"
morceau = b"x" * 99000
for i in range(2000):
    s = connecter(port, f"127.0.0.{2 + i // 250}")
    s.setblocking(False)
    try:
        s.send(entete + morceau)
    except OSError:
        pass
    clients.append(s)
time.sleep(2)
pendant = rss(service.pid)
for s in clients:
    s.close()
time.sleep(10)
apres = rss(service.pid)
print(f"web service, 2000 connections holding 99 KB each: RSS {avant:.1f} MiB before, {pendant:.1f} MiB with them, "
      f"{apres:.1f} MiB 10 s after they closed")
service.terminate()
service.wait(10)

# 2. Frames announced to zvserveur before any login.
avant = rss(serveur.pid)
clients = []
for _ in range(10):
    s = socket.create_connection(("127.0.0.1", port_donnees))
    s.setblocking(False)
    s.send(b"\x01\x01" + struct.pack("<i", 200 * 1024 * 1024))
    clients.append(s)
pic = avant
bloc = b"y" * 65536
fin = time.time() + 3
while time.time() < fin:
    for s in clients:
        try:
            s.send(bloc)
        except OSError:
            pass
    pic = max(pic, rss(serveur.pid))
for s in clients:
    s.close()
print(f"zvserveur, 10 clients announcing 200 MiB before login: RSS {avant:.1f} MiB before, at most {pic:.1f} MiB")

# 3. Descriptors: a limit of 1 024 open files, 1 100 idle sockets of one address.
service, port = demarrer_service(port_donnees, ("prlimit", "--nofile=1024:1024", "--"))
inactifs = []
for _ in range(1100):
    try:
        inactifs.append(connecter(port, "127.0.0.2"))
    except OSError:
        break
time.sleep(0.5)
debut = time.time()
ok = False
try:
    s = connecter(port, "127.0.0.10")
    s.sendall(b"GET /wsdl HTTP/1.1\r\nHost: h\r\nConnection: close\r\n\r\n")
    s.settimeout(10)
    ok = s.recv(12).startswith(b"HTTP/1.1 200")
except OSError:
    pass
print(f"limit of 1024 open files, 1100 idle sockets from one address: a GET from another address "
      f"{'answered' if ok else 'NOT answered'} in {time.time() - debut:.3f} s")
for s in inactifs:
    s.close()
service.terminate()
service.wait(10)
serveur.terminate()
serveur.wait(10)
