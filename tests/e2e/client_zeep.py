"""The administration port called by python3-zeep, on the native document
(SOAP 1.2, document/literal) and on the rpc/encoded one (SOAP 1.1).

    client_zeep.py BASE LOGIN PASSWORD SOAPENC_XSD

BASE is "http://127.0.0.1:PORT". The SOAP 1.1 encoding schema that the
rpc/encoded document imports is given from a local file: the tests do not
reach the network. Exits 0 when every check holds.
"""
import sys

import requests
from zeep import Client
from zeep.cache import InMemoryCache
from zeep.exceptions import Fault, TransportError
from zeep.transports import Transport

base, login, password, soapenc = sys.argv[1:5]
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


def weeks(c, native, values):
    if native:
        return {"TZvSvcWSemaine": values}
    return c.get_type("ns0:ArrayOfTZvSvcWSemaine")(values)


for path, native in (("/wsdl/izvsvcwadmin", True), ("/wsdl/rpcencoded/izvsvcwadmin", False)):
    c = client(path, (login, password))
    check(path + " Version", c.service.Version().startswith("ZENTAVIO"), True)
    check(path + " RGBEnZvSvcWCouleur", c.service.RGBEnZvSvcWCouleur(1, 2, 3), 0x030201)
    hm = c.service.ZvSvcWDureeEnHeureMinute(0.0625)
    check(path + " ZvSvcWDureeEnHeureMinute", (hm.AHeure, hm.AMinute), (1, 30))
    check(path + " EnleverSemaineAuTableauSemaines",
          list(c.service.EnleverSemaineAuTableauSemaines(3, weeks(c, native, [1, 3, 5]))), [1, 5])
    try:
        c.service.EnleverSemaineAuTableauSemaines(53, weeks(c, native, [1]))
        failures.append(path + " week 53: no fault")
    except Fault as e:
        check(path + " week 53 fault", "52" in e.message, True)

    # Without credentials: 401; with a wrong password: 403.
    for auth, status in ((None, 401), ((login, password + "X"), 403)):
        try:
            client(path, auth).service.Version()
            failures.append(f"{path} credentials {auth!r}: accepted")
        except TransportError as e:
            check(f"{path} credentials {auth!r} status", e.status_code, status)

for f in failures:
    print("FAILED:", f)
sys.exit(1 if failures else 0)
