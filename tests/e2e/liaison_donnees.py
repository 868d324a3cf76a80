#!/usr/bin/env python3
"""The data link cannot fail silently: every cut and every faulty data server
gives its one line, within the deadline, and the web service does not serve
(except after a cut that follows the load's last frame: the whole base may be
read before the cut is seen).

    liaison_donnees.py PROGRAM ZVSERVEUR

Run by echecs_service.sh (mode "liaison"), inside its private home. Every
socket is on loopback, every port ephemeral:
- a relay between PROGRAM and ZVSERVEUR that forwards the client's bytes and
  cuts the server's side right after the k-th frame of the server, for each
  k from 1 to the last frame of the load (then it refuses the retries);
- fake data servers: random bytes, a 2 GiB frame announced, silence, a reset.
Each case: the line "La connexion au serveur de données ADDRESS est perdue :
CAUSE." on the standard error within its limit, no "Service web : " line (the
HTTP port is the system's choice, so that no other test can hold it), and
SIGTERM ends the program with status 0 (it retries, being on --demo with its
data server given).
"""
import os
import random
import re
import shutil
import socket
import struct
import subprocess
import sys
import threading
import time


programme, zvserveur = sys.argv[1:3]
tmp = os.environ["HOME"]
# "DelaiReponseServeur" of these runs: long enough for a sanitized client on
# a loaded machine to make its product base and read the generated school
# between two frames of the server.
DELAI_MS = 10000


def ecoute():
    s = socket.socket()
    s.setsockopt(socket.SOL_SOCKET, socket.SO_REUSEADDR, 1)
    s.bind(("127.0.0.1", 0))
    s.listen(16)
    return s


def servir(ecouteur, traiter):
    """Runs traiter(connection) on a thread for each client."""
    def boucle():
        while True:
            try:
                c, _ = ecouteur.accept()
            except OSError:
                return
            threading.Thread(target=traiter, args=(c,), daemon=True).start()
    threading.Thread(target=boucle, daemon=True).start()


def copier(de, vers):
    try:
        while True:
            b = de.recv(65536)
            if not b:
                break
            vers.sendall(b)
    except OSError:
        pass


def relais(port_serveur, coupure, comptes):
    """A relay that cuts both sides after the server's `coupure`-th frame;
    appends to `comptes` the number of frames it forwarded. One connection
    only: the retries that follow find the port closed."""
    def traiter(client):
        e.close()
        serveur = socket.create_connection(("127.0.0.1", port_serveur))
        threading.Thread(target=copier, args=(client, serveur), daemon=True).start()
        tampon, trames = b"", 0
        try:
            while trames < coupure:
                b = serveur.recv(65536)
                if not b:
                    break
                tampon += b
                while len(tampon) >= 6 and trames < coupure:
                    longueur = struct.unpack_from("<i", tampon, 2)[0]
                    if len(tampon) < 6 + longueur:
                        break
                    client.sendall(tampon[:6 + longueur])
                    tampon = tampon[6 + longueur:]
                    trames += 1
                    comptes.append(trames)
        except OSError:
            pass
        for s in (client, serveur):
            try:
                s.shutdown(socket.SHUT_RDWR)
            except OSError:
                pass
            s.close()
    e = ecoute()
    servir(e, traiter)
    return e


def faux_serveur(comportement):
    def traiter(c):
        if comportement == "aleatoire":
            c.sendall(random.Random(40).randbytes(4096))
        elif comportement == "annonce":
            c.sendall(b"\x01\x01" + struct.pack("<i", 0x7FFFFFFF))
        elif comportement == "reset":
            c.setsockopt(socket.SOL_SOCKET, socket.SO_LINGER, struct.pack("ii", 1, 0))
            c.close()
            return
        time.sleep(3600)  # silent, and kept open
    e = ecoute()
    servir(e, traiter)
    return e


def preparer():
    for d in ("config", "data"):
        shutil.rmtree(os.path.join(tmp, d), ignore_errors=True)
    os.makedirs(os.path.join(tmp, "config", "morvane"))
    with open(os.path.join(tmp, "config", "morvane", "registre.reg"), "w") as f:
        # The data module's settings, under the product's versioned root.
        f.write("; settings store\n\n[Software\\Morvane\\ZENTAVIO\\8.0\\Service web]\n"
                f'"DelaiReponseServeur"=dword:{DELAI_MS:08x}\n')


def lancer(port_donnees, port_http, nom):
    preparer()
    sortie = open(os.path.join(tmp, f"{nom}.out"), "w")
    erreur = open(os.path.join(tmp, f"{nom}.err"), "w")
    return subprocess.Popen([programme, "--demo", "-SA", "127.0.0.1", "-ST", str(port_donnees),
                             "--port-http", str(port_http)], stdout=sortie, stderr=erreur)


def lire(nom, ext):
    with open(os.path.join(tmp, f"{nom}.{ext}")) as f:
        return f.read()


def attendre(condition, limite):
    fin = time.monotonic() + limite
    while time.monotonic() < fin:
        if condition():
            return True
        time.sleep(0.05)
    return condition()


echecs = []
# Each case's bound: a cut is seen at once, but a sanitized start on a
# loaded machine can take seconds before the first frame, and a cut after
# the base's last frame is told once the generated school is read.
LIMITE_S = 45


def cas(nom, port_donnees, cause, limite, servi_permis=False):
    """One run: the line of `cause` (a regular expression) within `limite` s;
    the web service must not have served, unless `servi_permis` (the cut
    came after the load's last frame: the base may be loaded before the
    cut is seen, and then the service starts and stops again)."""
    # The system chooses the HTTP port: no other test can take it meanwhile.
    p = lancer(port_donnees, 0, nom)
    ligne = re.compile(r"^La connexion au serveur de données 127\.0\.0\.1:%d est perdue : %s\. Nouvel essai"
                       % (port_donnees, cause), re.M)
    debut = time.monotonic()
    vue = attendre(lambda: ligne.search(lire(nom, "err")), limite)
    duree = time.monotonic() - debut
    problemes = []
    if not vue:
        problemes.append(f"no line /{ligne.pattern}/ within {limite} s")
    if "Service web : " in lire(nom, "out") and not servi_permis:
        problemes.append("the web service served")
    p.terminate()
    try:
        rc = p.wait(10)
    except subprocess.TimeoutExpired:
        p.kill()
        rc = "none (killed)"
    if rc != 0:
        problemes.append(f"status {rc} after SIGTERM")
    if "Sanitizer" in lire(nom, "err"):
        problemes.append("a sanitizer report")
    if problemes:
        echecs.append(nom)
        print(f"[{nom}] " + "; ".join(problemes))
        print("--- stdout\n" + lire(nom, "out") + "--- stderr\n" + lire(nom, "err"))
    else:
        print(f"[{nom}] ok ({duree:.1f} s)")


serveur = subprocess.Popen([zvserveur, "--adresse", "127.0.0.1", "--port-tcp", "0", "--port-udp", "aucun"],
                           stdout=subprocess.PIPE, stderr=subprocess.STDOUT, text=True)
try:
    m = re.match(r"zvserveur: TCP (\d+) ", serveur.stdout.readline())
    if not m:
        sys.exit("zvserveur did not start")
    port_serveur = int(m.group(1))
    threading.Thread(target=lambda: serveur.stdout.read(), daemon=True).start()

    # The frames of a whole load, counted through a relay that never cuts.
    comptes = []
    e = relais(port_serveur, 10**9, comptes)
    p = lancer(e.getsockname()[1], 0, "compte")
    if not attendre(lambda: "Service web : " in lire("compte", "out"), 30):
        sys.exit("no load through the relay:\n" + lire("compte", "out") + lire("compte", "err"))
    derniere = max(comptes)
    p.terminate()
    p.wait(10)
    e.close()
    print(f"a load is {derniere} frames of the server")

    for k in range(1, derniere + 1):
        e = relais(port_serveur, k, [])
        # The cut is seen on reading, or on writing when the client sends first.
        cas(f"cut after frame {k}", e.getsockname()[1],
            "(le serveur a fermé la connexion|Broken pipe|Connection reset by peer)", LIMITE_S,
            servi_permis=(k == derniere))
        e.close()
    for nom, comportement, cause, limite in [
        ("random bytes", "aleatoire", "le serveur a (envoyé une trame illisible|annoncé une trame de plus de [0-9]+ "
                                      "octets)", LIMITE_S),
        ("2 GiB announced", "annonce", "le serveur a annoncé une trame de plus de 209715200 octets", LIMITE_S),
        ("silence", "silence", f"le serveur n'a rien envoyé en {DELAI_MS // 1000} s", DELAI_MS / 1000 + LIMITE_S),
        ("reset", "reset", "(Connection reset by peer|le serveur a fermé la connexion)", LIMITE_S),
    ]:
        e = faux_serveur(comportement)
        cas(nom, e.getsockname()[1], cause, limite)
        e.close()
finally:
    serveur.terminate()
    serveur.wait(10)
sys.exit(1 if echecs else 0)
