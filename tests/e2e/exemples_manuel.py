"""The examples of the manual, run as the manual shows them, against a
running web service.

    exemples_manuel.py BASE

BASE is "http://127.0.0.1:PORT". The manual is read from BASE + "/Manuel"
(the page the program serves). Its examples assume the service on
"localhost:8080": that address is the only thing replaced, by BASE, since
the tests listen on an ephemeral port.

- the example requests ("requete-soap12", "requete-soap11") are posted with
  curl, their headers as shown (Host and Content-Length are curl's own; the
  Content-Length shown must count the body shown), and the whole answer,
  status line and headers included, must be the example answer
  ("reponse-soap12", "reponse-soap11");
- the zeep and PHP clients ("exemple-zeep", "exemple-php") are written to
  files and run; each must print 16711680. A client that is not installed is
  said and skipped.

Exits 0 when every check holds.
"""
import html
import os
import re
import shutil
import subprocess
import sys
import tempfile
import urllib.request

base = sys.argv[1]
failures = []
if not shutil.which("curl"):
    print("FAILED: curl is not installed (apt-get install curl)")
    sys.exit(1)
manuel = urllib.request.urlopen(base + "/Manuel", timeout=10).read().decode("utf-8")


def example(ident):
    """The text of <pre id="ident">, as a reader copies it (LF line ends)."""
    m = re.search(r'<pre id="%s">\r?\n(.*?)\r?\n</pre>' % ident, manuel, re.S)
    if not m:
        failures.append(f"the manual has no example {ident}")
        return ""
    return html.unescape(m.group(1)).replace("\r\n", "\n").replace("http://localhost:8080", base)


def check(label, got, expected):
    if got != expected:
        failures.append(f"{label}:\n{got!r}\ninstead of\n{expected!r}")
    else:
        print(f"{label}: ok")


for version in ("soap12", "soap11"):
    requete = example("requete-" + version)
    attendue = example("reponse-" + version)
    if not requete:
        continue
    entetes, corps = requete.split("\n\n", 1)
    lignes = entetes.split("\n")
    _, chemin, _ = lignes[0].split(" ")
    commande = ["curl", "-s", "-i", base + chemin, "--data-binary", corps]
    for ligne in lignes[1:]:
        nom, valeur = ligne.split(":", 1)
        if nom == "Content-Length":
            check(version + " Content-Length shown", int(valeur), len(corps.encode("utf-8")))
        elif nom != "Host":
            commande += ["-H", ligne]
    recue = subprocess.run(commande, capture_output=True, timeout=30).stdout.decode("utf-8")
    check(version + " answer", recue.replace("\r\n", "\n").rstrip("\n"), attendue)



def programme_qui(commande, essai):
    """The first of the programs that passes the check, else None."""
    for p in commande:
        if shutil.which(p) and subprocess.run([p] + essai, capture_output=True).returncode == 0:
            return p
    return None


# Debian's python3 (python3-zeep) before the one first on PATH.
pythons = ["/usr/bin/python3", sys.executable, "python3"]
clients = (
    ("exemple-zeep", ".py", programme_qui(pythons, ["-c", "import zeep"]), "python3-zeep"),
    ("exemple-php", ".php", programme_qui(["php"], ["-r", 'exit(class_exists("SoapClient") ? 0 : 1);']),
     "php-cli php-soap"),
)
with tempfile.TemporaryDirectory() as dossier:
    for ident, suffixe, programme, paquets in clients:
        texte = example(ident)
        if not texte:
            continue
        if not programme:
            print(f"{ident}: not run ({paquets} not installed)")
            continue
        fichier = os.path.join(dossier, ident + suffixe)
        with open(fichier, "w", encoding="utf-8") as f:
            f.write(texte + "\n")
        r = subprocess.run([programme, fichier], capture_output=True, timeout=60)
        if r.returncode != 0:
            failures.append(f"{ident}: exit status {r.returncode}\n{r.stdout.decode()}{r.stderr.decode()}")
        check(ident + " output", r.stdout.decode("utf-8").strip(), "16711680")

for f in failures:
    print("FAILED:", f)
sys.exit(1 if failures else 0)
