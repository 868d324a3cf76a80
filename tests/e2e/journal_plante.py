#!/usr/bin/env python3
"""The event journal planted before the start: as a link, as a full FIFO, as
a file of another user. Each time: the line "Fichier refusé : JOURNAL
(REASON)" on the standard error, the web service serves (GET /wsdl), what was
planted is left as it was, and SIGTERM ends the program at once.

    journal_plante.py PROGRAM

Run by echecs_service.sh (mode "journal"), inside its private home, as root
for the file of another user (skipped otherwise).
"""
import os
import shutil
import socket
import subprocess
import sys
import time
import urllib.request

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from boucle_locale import port_annonce  # noqa: E402

programme = sys.argv[1]
home = os.environ["HOME"]
dossier = os.path.join(os.environ["XDG_DATA_HOME"], "Morvane", "zvservicesweb-8-TApplicationServiceWeb",
                       "JournalEvenements")
journal = os.path.join(dossier, "Journal.log")
victime = os.path.join(home, "victime")


def lien():
    os.symlink(victime, journal)


def fifo_pleine():
    os.mkfifo(journal, 0o600)
    fd = os.open(journal, os.O_RDWR | os.O_NONBLOCK)
    try:
        while True:
            os.write(fd, b"x" * 4096)
    except BlockingIOError:
        pass
    return fd  # kept open: full, with a reader, for the whole run


def autre_utilisateur():
    with open(journal, "w") as f:
        f.write("autre")
    os.chown(journal, 65534, 65534)


echecs = []
cas = [("link", lien, "c'est un lien symbolique"), ("full FIFO", fifo_pleine, "ce n'est pas un fichier ordinaire")]
if os.geteuid() == 0:
    cas.append(("file of another user", autre_utilisateur, "il appartient à l'utilisateur 65534"))
for nom, planter, raison in cas:
    for d in ("config", "data"):
        shutil.rmtree(os.path.join(home, d), ignore_errors=True)
    os.makedirs(dossier, mode=0o700)
    with open(victime, "w") as f:
        f.write("intact")
    garde = planter()
    avant = os.lstat(journal)
    erreur = open(os.path.join(home, "err.txt"), "w+")
    sortie = os.path.join(home, "out.txt")
    with open(sortie, "w") as s:
        p = subprocess.Popen([programme, "--demo", "--port-http", "0"], stdout=s, stderr=erreur)
    problemes = []
    servi = False
    # A sanitized start reads the generated school: seconds on a loaded
    # machine.
    port = port_annonce(sortie, 90, p)
    fin = time.monotonic() + 30
    while port and time.monotonic() < fin and not servi and p.poll() is None:
        try:
            servi = urllib.request.urlopen(f"http://127.0.0.1:{port}/wsdl", timeout=2).status == 200
        except OSError:
            time.sleep(0.2)
    if not servi:
        problemes.append("no answer to GET /wsdl")
    debut = time.monotonic()
    p.terminate()
    try:
        rc = p.wait(5)
        if rc != 0:
            problemes.append(f"status {rc} after SIGTERM")
        if time.monotonic() - debut > 2:
            problemes.append(f"SIGTERM took {time.monotonic() - debut:.1f} s")
    except subprocess.TimeoutExpired:
        p.kill()
        problemes.append("SIGTERM did not end it")
    erreur.seek(0)
    texte = erreur.read()
    ligne = f"Fichier refusé : {journal} ({raison})"
    if ligne not in texte.splitlines():
        problemes.append(f"no line «{ligne}»")
    apres = os.lstat(journal)
    if (apres.st_ino, apres.st_mode, apres.st_uid, apres.st_size) != (avant.st_ino, avant.st_mode, avant.st_uid,
                                                                      avant.st_size):
        problemes.append("what was planted changed")
    if open(victime).read() != "intact":
        problemes.append("the target of the link was written")
    if garde is not None:
        os.close(garde)
    os.unlink(journal)
    if problemes:
        echecs.append(nom)
        print(f"[{nom}] " + "; ".join(problemes) + "\n--- stderr\n" + texte)
    else:
        print(f"[{nom}] ok")
sys.exit(1 if echecs else 0)
