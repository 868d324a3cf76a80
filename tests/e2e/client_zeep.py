"""The calls of appels_soap.json made by python3-zeep, on each of the three
documents of every port type served (native: SOAP 1.2 rpc/literal;
rpc/encoded: SOAP 1.1; without simple types: SOAP 1.2), then the
credentials the administration port refuses.

    client_zeep.py BASE LOGIN PASSWORD SOAPENC_XSD [--demo] [--appels=FILE] [PORT...]

BASE is "http://127.0.0.1:PORT". The SOAP 1.1 encoding schema that the
rpc/encoded document imports is given from a local file: the tests do not
reach the network. --demo: the server is `--demo`'s, with its school. --appels=FILE: the calls of FILE
instead (another base's, as appels_universite.json). The
PORTs named must be served and are the only ones called; without any, every
port type of the file is (an awaited one only once served). Exits 0 when
every check holds.
"""
import sys

import requests
from zeep import Client, xsd
from zeep.cache import InMemoryCache
from zeep.exceptions import Fault, TransportError
from zeep.helpers import serialize_object
from zeep.transports import Transport

import appels_soap

base, login, password, soapenc = sys.argv[1:5]
demo = "--demo" in sys.argv[5:]
fichier = next((a[len("--appels="):] for a in sys.argv[5:] if a.startswith("--appels=")), None)
obligatoires = [a for a in sys.argv[5:] if not a.startswith("--")] or None
failures = []


def check(label, got, expected):
    if got != expected:
        failures.append(f"{label}: {got!r} instead of {expected!r}")
    print(f"{label}: {got!r}")


def client(path, auth):
    cache = InMemoryCache()
    with open(soapenc, "rb") as f:
        cache.add("http://schemas.xmlsoap.org/soap/encoding/", f.read())
    session = requests.Session()
    session.auth = auth
    return Client(base + path, transport=Transport(session=session, cache=cache))


def argument(part_type, value):
    """A list given for an array part, as the document types it: an array
    of SOAP encoding, or a sequence of one repeated element."""
    if not isinstance(value, list):
        return value
    if (part_type.name or "").startswith("ArrayOf"):
        # zeep will not build an empty array of SOAP encoding: it sends
        # nil, which the service reads as the empty array.
        return part_type(value) if value else xsd.Nil
    (item, _), = part_type.elements
    return {item: value}


def normalised(value):
    """An answer as plain values: an array wrapper gives its list, several
    out parts an object of them."""
    value = serialize_object(value)
    if isinstance(value, dict):
        if len(value) == 1:
            return normalised(next(iter(value.values())))
        return {k: normalised(v) for k, v in value.items()}
    if isinstance(value, list):
        return [normalised(v) for v in value]
    return value


def run_calls(c, path, port):
    kept = {}
    operations = c.service._binding._operations
    for call in port["appels"]:
        name = call["appel"]
        label = f"{path} {name}"
        arguments = appels_soap.remplacer(call.get("arguments", {}), kept)
        parts = dict(operations[name].input.body.type.elements)
        arguments = {k: argument(parts[k].type, v) for k, v in arguments.items()}
        try:
            answer = normalised(getattr(c.service, name)(**arguments))
        except Fault as e:
            if "faute" not in call:
                failures.append(f"{label}: fault {e.message!r}")
                continue
            expected = appels_soap.texte_faute(call, kept)
            if expected not in e.message:
                failures.append(f"{label}: fault {e.message!r} does not hold {expected!r}")
            print(f"{label}: fault {e.message!r}")
            continue
        except Exception as e:  # the client's own refusal: this call fails, the others run
            failures.append(f"{label}: {type(e).__name__}: {e}")
            continue
        if "faute" in call:
            failures.append(f"{label}: {answer!r} instead of a fault")
            continue
        for f in appels_soap.verifier(call, answer, kept):
            failures.append(f"{label}: {f}")
        print(f"{label}: {appels_soap.abrege(answer)}")


ports, notes, missing = appels_soap.ports_a_lancer(base, appels_soap.charger(*filter(None, [fichier])), demo,
                                                 obligatoires)
for n in notes:
    print("NOTE:", n)
for m in missing:
    failures.append(f"{m}: not published")
for port in ports:
    for document in appels_soap.DOCUMENTS:
        path = document + port["port"].lower()
        run_calls(client(path, (login, password)), path, port)

# Without credentials: 401; with a wrong password: 403.
for path in ("/wsdl/izvsvcwadmin", "/wsdl/rpcencoded/izvsvcwadmin"):
    for auth, status in ((None, 401), ((login, password + "X"), 403)):
        try:
            client(path, auth).service.Version()
            failures.append(f"{path} credentials {auth!r}: accepted")
        except TransportError as e:
            check(f"{path} credentials {auth!r} status", e.status_code, status)

for f in failures:
    print("FAILED:", f)
sys.exit(1 if failures else 0)
