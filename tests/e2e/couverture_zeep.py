"""Every operation of every port type the server publishes, called by
python3-zeep on each of its three documents (native: SOAP 1.2 rpc/literal;
rpc/encoded: SOAP 1.1; without simple types: SOAP 1.2), with arguments
built from its declaration; each call must give a SOAP answer or a SOAP
fault of the document's SOAP version over HTTP 200 (500 for a fault), never
another status, a broken envelope or a lost connection. Every document must
also be xmllint-clean.

    couverture_zeep.py BASE LOGIN PASSWORD SOAPENC_XSD

The arguments (appels_soap.valeur_couverture): a key of a kind that a
listing operation without input of any port type gives is the first key it lists, read again
before each document and after each deletion (calls change the data), other
keys 0; numbers 0,
weeks 1, Booleans false, arrays empty, texts empty on the native document
and short on the other two, dates in the demonstration's year. Prints each
call (document, operation, "answer" or "fault" and its translation key, or
the first line of its text) and one summary line. Exits 0 when every call
holds.
"""
import sys
import time
import xml.etree.ElementTree as ET

import requests
from zeep import Client, xsd
from zeep.cache import InMemoryCache
from zeep.exceptions import Fault
from zeep.helpers import serialize_object
from zeep.transports import Transport

import appels_soap

base, login, password, soapenc = sys.argv[1:5]
failures = []
debut = time.monotonic()


class Dernier:
    """The last HTTP answer the session received."""
    reponse = None


def garder(r, *args, **kwargs):
    Dernier.reponse = r


session = requests.Session()
session.auth = (login, password)
session.hooks["response"].append(garder)
cache = InMemoryCache()
with open(soapenc, "rb") as f:
    cache.add("http://schemas.xmlsoap.org/soap/encoding/", f.read())
transport = Transport(session=session, cache=cache, timeout=60, operation_timeout=appels_soap.DELAI_APPEL)


def nom_type(t):
    return getattr(t, "name", None) or ""


def elements(t):
    return list(getattr(t, "elements", []) or [])


def parts(operation):
    return elements(operation.input.body.type)


def valeur(t, texte, cles):
    """The value of a part of the native document's type t."""
    nom = nom_type(t)
    if nom.startswith("TZvSvcWTableau") or nom.startswith("ArrayOf"):
        return []
    if elements(t) and nom.startswith("TZvSvcWType"):
        return {n: valeur(e.type, texte, cles) for n, e in elements(t)}
    return appels_soap.valeur_couverture(nom, texte, cles)


def adapter(v, t):
    """The value as zeep takes it for the document's type t: an array of
    SOAP encoding or a sequence of one repeated element for a list, an
    object's members by its own types."""
    if isinstance(v, list):
        if nom_type(t).startswith("ArrayOf"):
            # zeep will not build an empty array of SOAP encoding: nil,
            # which the service reads as the empty array.
            return t(v) if v else xsd.Nil
        (item, _), = elements(t)
        return {item: v}
    if isinstance(v, dict):
        types = dict(elements(t))
        return {k: adapter(x, types[k].type) for k, x in v.items()}
    return v


def listees(clients):
    """The key kinds a listing operation of a port type gives without
    input: kind (the key type's name) -> (the native document's client,
    the operation)."""
    r = {}
    for c in clients.values():
        for nom, op in c.service._binding._operations.items():
            if parts(op):
                continue
            sortie = elements(op.output.body.type)
            if len(sortie) == 1 and nom_type(sortie[0][1].type).startswith("TZvSvcWTableauCles"):
                (_, item), = elements(sortie[0][1].type)
                r.setdefault(nom_type(item.type), (c, nom))
    return r


def premieres_cles(listes):
    """The first key of each kind listed (none for a kind whose listing
    fails: the calls then say why)."""
    cles = {}
    for genre, (c, op) in listes.items():
        try:
            v = serialize_object(getattr(c.service, op)())
            while isinstance(v, dict) and len(v) == 1:
                v = next(iter(v.values()))
            if v:
                cles[genre] = int(v[0])
        except Fault:
            continue
        except Exception:
            break
    return cles


def examiner(libelle, soap11, faute):
    """The failures of the last HTTP answer: its status, its envelope's
    version and whether it holds a fault as the client read it."""
    r = Dernier.reponse
    if r is None:
        return [f"{libelle}: no HTTP answer"]
    statuts = (200, 500) if faute else (200,)
    echecs = []
    if r.status_code not in statuts:
        echecs.append(f"{libelle}: HTTP status {r.status_code}")
    try:
        racine = ET.fromstring(r.content)
    except ET.ParseError as e:
        return echecs + [f"{libelle}: broken envelope ({e})"]
    attendu = appels_soap.ENVELOPPE_11 if soap11 else appels_soap.ENVELOPPE_12
    if racine.tag != "{%s}Envelope" % attendu:
        echecs.append(f"{libelle}: {racine.tag} instead of a SOAP {'1.1' if soap11 else '1.2'} envelope")
    if (racine.find(".//{%s}Fault" % attendu) is not None) != faute:
        echecs.append(f"{libelle}: the envelope and the client disagree on a fault")
    return echecs


def charger(path):
    try:
        return Client(base + path, transport=transport)
    except Exception as e:
        failures.append(f"{path}: the client does not load it: {type(e).__name__}: {e}")
        return None


ports = appels_soap.ports_publies(base)
failures += appels_soap.documents_propres(base, ports)
# The arguments come from the native documents' declarations.
natifs = {p: c for p in ports if (c := charger("/wsdl/" + p.lower()))}
listes = listees(natifs)
nombre = reponses = fautes = perdus = 0
for port in natifs:
    natif = natifs[port].service._binding._operations
    for document in appels_soap.DOCUMENTS:
        if perdus >= appels_soap.PERDUS_MAX:
            break
        path = document + port.lower()
        soap11 = document == "/wsdl/rpcencoded/"
        c = natifs[port] if document == "/wsdl/" else charger(path)
        if c is None:
            continue
        operations = c.service._binding._operations
        cles = premieres_cles(listes)
        texte = "" if document == "/wsdl/" else "Essai"
        for nom, op in natif.items():
            libelle = f"{path} {nom}"
            nombre += 1
            if nom not in operations:
                failures.append(f"{libelle}: not in this document")
                continue
            arguments = {n: valeur(e.type, texte, cles) for n, e in parts(op)}
            types = dict(parts(operations[nom]))
            Dernier.reponse = None
            try:
                arguments = {n: adapter(v, types[n].type) for n, v in arguments.items()}
                getattr(c.service, nom)(**arguments)
            except Fault as e:
                fautes += 1
                failures += examiner(libelle, soap11, True)
                print(f"{libelle}: fault {appels_soap.cle_de_faute(e.message)}")
                continue
            except Exception as e:  # a lost connection, a status, an envelope zeep cannot read
                failures.append(f"{libelle}: {type(e).__name__}: {str(e)[:300]}")
                print(f"{libelle}: FAILED {type(e).__name__}")
                perdus += 1
                if perdus == appels_soap.PERDUS_MAX:
                    break
                continue
            reponses += 1
            failures += examiner(libelle, soap11, False)
            print(f"{libelle}: answer")
            if nom.startswith("Supprimer"):
                # The first key of a kind may be gone: the next ones.
                cles = premieres_cles(listes)

if perdus >= appels_soap.PERDUS_MAX:
    failures.append(f"{appels_soap.PERDUS_MAX} calls without a SOAP answer or fault: the others are not made")
for f in failures:
    print("FAILED:", f)
print(f"zeep: {nombre} calls of {nombre // len(appels_soap.DOCUMENTS)} operations in {len(natifs)} port types, "
      f"{reponses} answers, {fautes} faults, {len(failures)} failures, {time.monotonic() - debut:.1f} s")
sys.exit(1 if failures or nombre == 0 or len(natifs) != len(ports) else 0)
