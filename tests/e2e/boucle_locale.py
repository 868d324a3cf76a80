"""What the end-to-end scripts in Python share: ports on loopback."""
import socket


def port_libre():
    """A free loopback port (bound, then released)."""
    s = socket.socket()
    s.bind(("127.0.0.1", 0))
    p = s.getsockname()[1]
    s.close()
    return p
