"""The documents of the port types of appels_soap.json, as served: each of
the three documents of a port type lists its number of operations and is
well-formed XML (xmllint, when installed); the home page announces the
operations, interfaces and services of the port types published.

    documents_ports.py BASE [--demo] [PORT...]

The port types checked are chosen as the clients choose the ones they call
(appels_soap.ports_a_lancer). Exits 0 when every check holds.
"""
import re
import shutil
import subprocess
import sys
import urllib.request

import appels_soap

base = sys.argv[1]
demo = "--demo" in sys.argv[2:]
obligatoires = [a for a in sys.argv[2:] if not a.startswith("--")] or None
failures = []


def get(path):
    with urllib.request.urlopen(base + path, timeout=30) as r:
        return r.read()


tous = appels_soap.charger()
ports, notes, missing = appels_soap.ports_a_lancer(base, tous, demo, obligatoires)
for n in notes:
    print("NOTE:", n)
failures += [f"{m}: not published" for m in missing]
xmllint = shutil.which("xmllint")
if not xmllint:
    print("NOTE: xmllint is not installed (apt-get install libxml2-utils): the documents are not checked by it")
for port in ports:
    nom = port["port"]
    for document in appels_soap.DOCUMENTS:
        path = document + nom.lower()
        texte = get(path)
        m = re.search(rb'<wsdl:portType name="%s">(.*?)</wsdl:portType>' % nom.encode(), texte, re.S)
        operations = len(re.findall(rb'<wsdl:operation name="', m.group(1))) if m else 0
        print(f"{path}: {operations} operations")
        if operations != port["operations"]:
            failures.append(f"{path}: {operations} operations instead of {port['operations']}")
        if xmllint:
            r = subprocess.run([xmllint, "--noout", "--nonet", "-"], input=texte, capture_output=True)
            if r.returncode != 0:
                failures.append(f"{path}: xmllint: {r.stderr.decode(errors='replace')}")

# The home page counts what the native document holds: here, the port types
# of the file that are published.
publies = [p for p in tous if appels_soap.publie(base, p["port"])]


def compte(n, singulier, pluriel):
    return f"{n} {singulier if n < 2 else pluriel}"


attendu = (compte(sum(p["operations"] for p in publies), "opération répartie", "opérations réparties") + " dans " +
           compte(len(publies), "interface", "interfaces") + " et " +
           compte(len({p["service"] for p in publies}), "service", "services"))
accueil = get("/").decode("utf-8")
print("home page:", attendu in accueil, attendu)
if attendu not in accueil:
    failures.append(f"the home page does not say {attendu!r}")

for f in failures:
    print("FAILED:", f)
sys.exit(1 if failures else 0)
