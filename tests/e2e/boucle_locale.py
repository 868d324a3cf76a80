"""What the end-to-end scripts in Python share: ports on loopback."""
import re
import socket
import time


def port_libre():
    """A free loopback port (bound, then released)."""
    s = socket.socket()
    s.bind(("127.0.0.1", 0))
    p = s.getsockname()[1]
    s.close()
    return p


def port_annonce(chemin, delai, processus=None):
    """The port of the line "Service web : http://HOST:PORT/" that the web
    service wrote into the file `chemin` (its standard output), once it is
    there; None after `delai` seconds or once `processus` has ended. A
    program started with --port-http 0 listens on a port the system chose,
    which no other test can take in between."""
    fin = time.monotonic() + delai
    while time.monotonic() < fin:
        try:
            with open(chemin, encoding="utf-8", errors="replace") as f:
                m = re.search(r"^Service web : http://[^/]*:(\d+)/", f.read(), re.M)
        except OSError:
            m = None
        if m:
            return int(m.group(1))
        if processus is not None and processus.poll() is not None:
            return None
        time.sleep(0.1)
    return None
