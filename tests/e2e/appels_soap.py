"""The calls of appels_soap.json, for the Python end-to-end clients: the
port types to run, the values that stand for earlier answers, the fault
texts of the translation keys and the checks of an answer.
"""
import glob
import json
import os
import re
import urllib.error
import urllib.request
import xml.etree.ElementTree as ET

ICI = os.path.dirname(os.path.abspath(__file__))
TRADUCTIONS = os.path.join(ICI, "..", "..", "resources", "translations")
# The three documents of a port type, by the path before its lower-cased name.
DOCUMENTS = ("/wsdl/", "/wsdl/rpcencoded/", "/wsdl/sanstypesimple/")


def charger(fichier=os.path.join(ICI, "appels_soap.json")):
    with open(fichier, encoding="utf-8") as f:
        return json.load(f)["ports"]


def abrege(reponse):
    """The answer as printed: a long list by its first items and its length."""
    if isinstance(reponse, list) and len(reponse) > 20:
        return f"[{', '.join(map(repr, reponse[:5]))}, ... {len(reponse)} items]"
    return repr(reponse)


def publie(base, port):
    """True when the server publishes the port type's native document."""
    try:
        with urllib.request.urlopen(base + "/wsdl/" + port.lower(), timeout=30) as r:
            return r.status == 200 and f'<wsdl:portType name="{port}"'.encode() in r.read()
    except urllib.error.HTTPError:
        return False


def ports_a_lancer(base, ports, demo, obligatoires):
    """The port types whose calls run here, and the lines that say why the
    others do not; a port type that must run and is not published is a
    failure (in the third list). `obligatoires`: the names that must run,
    or None for every port type not awaited (of --demo's when `demo`)."""
    lancer, notes, manquants = [], [], []
    for p in ports:
        nom = p["port"]
        if p.get("demo") and not demo:
            notes.append(f"{nom}: its calls need --demo's school")
            continue
        if obligatoires is not None and nom not in obligatoires:
            continue
        if publie(base, nom):
            lancer.append(p)
        elif p.get("attendu") and obligatoires is None:
            notes.append(f"{nom}: awaited, not published yet: its calls are not made")
        else:
            manquants.append(nom)
    return lancer, notes, manquants


_traductions = None


def traduction(cle):
    global _traductions
    if _traductions is None:
        _traductions = {}
        for f in sorted(glob.glob(os.path.join(TRADUCTIONS, "*.xml"))):
            for c in ET.parse(f).getroot().iter("chaine"):
                _traductions.setdefault(c.get("cle"), c.text or "")
    if cle not in _traductions:
        raise KeyError(f"no translation for {cle}")
    return _traductions[cle]


def formater(modele, arguments):
    """Format of a translated text: %d, %s (and %.2d) in order; a composed
    message's $1, $2... by number."""
    reste = iter(arguments)

    def suivant(m):
        if m.group(0) == "%%":
            return "%"
        v = next(reste)
        return f"{int(v):0{m.group(1)}d}" if m.group(1) else str(v)

    texte = re.sub(r"%%|%(?:\.(\d+))?[ds]", suivant, modele)
    return re.sub(r"\$(\d+)", lambda m: str(arguments[int(m.group(1)) - 1]), texte)


def remplacer(valeur, gardes):
    """The value with every "$NAME" or "$NAME[i]" replaced by the answer kept."""
    if isinstance(valeur, list):
        return [remplacer(v, gardes) for v in valeur]
    if isinstance(valeur, dict):
        return {k: remplacer(v, gardes) for k, v in valeur.items()}
    if isinstance(valeur, str):
        m = re.fullmatch(r"\$(\w+)(?:\[(\d+)\])?", valeur)
        if m:
            v = gardes[m.group(1)]
            return v[int(m.group(2))] if m.group(2) is not None else v
    return valeur


def texte_faute(appel, gardes):
    return formater(traduction(appel["faute"]), remplacer(appel.get("arguments_faute", []), gardes))


def verifier(appel, reponse, gardes):
    """The failures of an answer (none: an empty list); keeps it when told."""
    echecs = []
    # A client reads an empty array or an empty text as nothing.
    if reponse is None and (isinstance(appel.get("reponse"), list) or "longueur" in appel or appel.get("croissant")):
        reponse = []
    if reponse is None and appel.get("reponse") == "":
        reponse = ""
    # A client may read an xs:date as a date object: its text is compared.
    if hasattr(reponse, "isoformat"):
        reponse = reponse.isoformat()
    if "reponse" in appel:
        attendu = remplacer(appel["reponse"], gardes)
        if isinstance(attendu, float) or isinstance(reponse, float):
            egal = abs(float(reponse) - float(attendu)) < 1e-9
        else:
            egal = reponse == attendu
        if not egal:
            echecs.append(f"{reponse!r} instead of {attendu!r}")
    if "commence" in appel and not (isinstance(reponse, str) and reponse.startswith(appel["commence"])):
        echecs.append(f"{reponse!r} does not start with {appel['commence']!r}")
    if "longueur" in appel and len(reponse) != appel["longueur"]:
        echecs.append(f"{len(reponse)} elements instead of {appel['longueur']}")
    if appel.get("croissant") and list(reponse) != sorted(reponse):
        echecs.append("not in ascending order")
    if "garder" in appel:
        gardes[appel["garder"]] = reponse
    return echecs


# --- The coverage of every operation (couverture_zeep.py) ---

# The time a call may take before it counts as lost (seconds), and the
# number of calls without a SOAP answer or fault after which a coverage
# client stops (a server that no longer answers, refused credentials).
DELAI_APPEL = 60
PERDUS_MAX = 5
ENVELOPPE_11 = "http://schemas.xmlsoap.org/soap/envelope/"
ENVELOPPE_12 = "http://www.w3.org/2003/05/soap-envelope"
_valeurs = None


def valeur_couverture(type_nom, texte, cles):
    """The argument of a part of that type (native document), by
    couverture.json; a key type's first listed key, else 0."""
    global _valeurs
    if _valeurs is None:
        with open(os.path.join(ICI, "couverture.json"), encoding="utf-8") as f:
            _valeurs = json.load(f)["valeurs"]
    if type_nom.startswith("TZvSvcWCle"):
        return cles.get(type_nom, 0)
    if type_nom not in _valeurs:
        raise KeyError(f"no value in couverture.json for the type {type_nom}")
    v = _valeurs[type_nom]
    return texte if v == "$TEXTE" else v


def ports_publies(base):
    """The port types of the native document, in its order."""
    with urllib.request.urlopen(base + "/wsdl", timeout=30) as r:
        return re.findall(r'<wsdl:portType name="(\w+)"', r.read().decode("utf-8"))


def documents_propres(base, ports):
    """The failures of xmllint on the three documents of each port type
    (none when xmllint is not installed, which is said)."""
    import shutil
    import subprocess
    xmllint = shutil.which("xmllint")
    if not xmllint:
        print("NOTE: xmllint is not installed (apt-get install libxml2-utils): the documents are not checked by it")
        return []
    echecs = []
    for port in ports:
        for document in DOCUMENTS:
            path = document + port.lower()
            with urllib.request.urlopen(base + path, timeout=30) as r:
                texte = r.read()
            p = subprocess.run([xmllint, "--noout", "--nonet", "-"], input=texte, capture_output=True)
            if p.returncode != 0:
                echecs.append(f"{path}: xmllint: {p.stderr.decode(errors='replace')}")
    print(f"xmllint: {len(ports) * len(DOCUMENTS)} documents checked")
    return echecs


_modeles = None
_cles_de_fautes = {}


def cle_de_faute(texte):
    """The translation key whose text the fault's begins with (the longest
    such text), else the fault's first line."""
    global _modeles
    if _modeles is None:
        traduction("SupSvcWImplementationsErreurServeur")
        _modeles = []
        for cle, modele in _traductions.items():
            if not modele:
                continue
            motif = re.sub(r"%(?:\\\.\d+)?d|\\\$\d+|%s", lambda m: r"-?\d+" if m.group(0).endswith("d") else ".*?",
                           re.escape(modele).replace("%%", "%"))
            _modeles.append((len(re.sub(r"%(?:\.\d+)?[ds]|\$\d+", "", modele)), cle, re.compile(motif, re.S)))
        _modeles.sort(reverse=True)
    if texte not in _cles_de_fautes:
        cle = next((c for _, c, m in _modeles if m.match(texte)), None)
        _cles_de_fautes[texte] = cle or texte.splitlines()[0][:120] if texte else "(empty)"
    return _cles_de_fautes[texte]
