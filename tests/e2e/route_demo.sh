#!/usr/bin/env bash
# The program's first job end to end, its data server on loopback.
#
#   route_demo.sh demo PROGRAM [CLIENT_PYTHON]
#       `PROGRAM --demo`: our own data server in-process over the generated
#       school; GET /wsdl is answered before any base is loaded (the web
#       service listens from the start: shown against a data server that
#       never answers); the base is loaded into the program's product
#       base, and
#       once the web service serves: GET /wsdl and, when
#       python3-zeep (PHP's SoapClient) is installed, the SOAP calls of
#       appels_soap.json by client_zeep.py (client_php.php) with the
#       demonstration credentials the program prints; the documents of
#       those port types and the home page (documents_ports.py); then the
#       manual's examples as it shows them (exemples_manuel.py).
#   route_demo.sh zvserveur PROGRAM ZVSERVEUR
#       `ZVSERVEUR` as a separate process, `PROGRAM --demo -SA 127.0.0.1
#       -ST <its port>` on the direct road; the base is loaded; the server
#       killed (a plain close) takes the program out of the loaded state.
#   route_demo.sh universite PROGRAM ZVSERVEUR
#       `ZVSERVEUR --profil universite` (the generated university) as a
#       separate process, `PROGRAM --demo` on the direct road to it; both
#       clients, when installed, make the calls of appels_universite.json:
#       all 60 000 course keys, ascending, in one answer on each document.
#   route_demo.sh couverture PROGRAM zeep|php
#       `PROGRAM --demo`; the client (python3-zeep or PHP's SoapClient;
#       missing, the test is skipped) calls every operation of every port
#       type served on its three documents (couverture_zeep.py,
#       couverture_php.php; zeep also runs xmllint on every document).
#
# Every port is ephemeral (the web service's too: --port-http 0, or one the
# system gave and this script freed, for the documents served at once). The
# program stops cleanly on SIGTERM (status 0, no sanitizer report).
set -u
mode=$1
programme=$2
ici=$(cd "$(dirname "$0")" && pwd)
. "$ici/../../programs/zvservicesweb/test_env.sh"
. "$ici/commun.sh"

# The web service's address once it serves, else nothing.
adresse_service() {
  sed -n 's|^Service web : http://127.0.0.1:\([0-9]*\)/$|\1|p' "$tmp/programme.txt" | head -1
}
# Loaded: the web service serves (the module prints its address) or, in a
# program without the module, the main window's stand-in says so.
attendre_base_chargee() {
  for _ in $(seq 1 300); do
    [ -n "$(adresse_service)" ] && return 0
    grep -q '^Base chargée$' "$tmp/programme.txt" && return 0
    kill -0 "${pids[0]}" 2>/dev/null || return 1
    sleep 0.1
  done
  return 1
}
arreter_programme() {
  stop_on_sigterm "$1" || echouer "the program did not stop cleanly on SIGTERM"
  grep -q "ERROR: .*Sanitizer" "$tmp/programme.txt" && echouer "sanitizer report"
  return 0
}

case "$mode" in
  demo)
    # The documents do not wait for the base: with a data server that takes
    # the connection and never answers, the program cannot load anything,
    # and GET /wsdl is answered 200 all the same (no race with a load).
    python3 - "$programme" "$tmp" <<'EOF' || echouer "GET /wsdl was not answered before the base was loaded"
import socket, subprocess, sys, time
programme, tmp = sys.argv[1], sys.argv[2]
muet = socket.socket()
muet.bind(("127.0.0.1", 0))
muet.listen(4)
libre = socket.socket()
libre.bind(("127.0.0.1", 0))
http = libre.getsockname()[1]
libre.close()
sortie = open(f"{tmp}/sans_base.txt", "w")
p = subprocess.Popen([programme, "--demo", "-SA", "127.0.0.1", "-ST", str(muet.getsockname()[1]),
                      "--port-http", str(http)], stdout=sortie, stderr=subprocess.STDOUT)
try:
    fin = time.monotonic() + 60
    while time.monotonic() < fin:
        try:
            with socket.create_connection(("127.0.0.1", http), timeout=5) as s:
                s.sendall(b"GET /wsdl HTTP/1.1\r\nHost: 127.0.0.1\r\nConnection: close\r\n\r\n")
                tete = s.recv(12)
            if tete[9:12] == b"200":
                lignes = open(f"{tmp}/sans_base.txt", encoding="utf-8").read()
                assert "Service web :" not in lignes, "the service started without a data server"
                print("GET /wsdl: 200 before any base was loaded")
                sys.exit(0)
        except OSError:
            pass
        time.sleep(0.02)
    sys.exit(1)
finally:
    p.terminate()
    p.wait(30)
EOF
    http=$(python3 -c "import socket; s=socket.socket(); s.bind(('127.0.0.1', 0)); print(s.getsockname()[1])")
    "$programme" --demo --journal --port-http "$http" >"$tmp/programme.txt" 2>&1 &
    pids=($!)
    attendre_base_chargee || echouer "the base was not loaded"
    grep -q '^Serveur de données de démonstration : 127.0.0.1:[0-9]*$' "$tmp/programme.txt" ||
      echouer "no line for the data server"
    grep -q 'login accepté' "$tmp/programme.txt" || echouer "the data server did not accept the login"
    # The generated school, loaded into the program's own product base.
    grep -q '^Base chargée : [1-9][0-9]* tables, [0-9]* octets lus$' "$tmp/programme.txt" ||
      echouer "the school's base was not loaded into the product base"
    port=$(adresse_service)
    # Written to a file, the line names the login, never the password.
    attendre_ligne "$tmp/programme.txt" '^Identifiants de démonstration : login DEMO, mot de passe du réglage ' ||
      echouer "no credentials line"
    grep -q "^Identifiants de démonstration de l'administrateur du profil : login ADMIN, mot de passe du réglage « MotDePasseAdministrateurDemonstration » " \
      "$tmp/programme.txt" || echouer "no credentials line for the profile's administrator"
    if [ -n "$port" ]; then
      grep -q "^WSDL : http://127.0.0.1:$port/wsdl$" "$tmp/programme.txt" || echouer "no WSDL line"
      python3 - "$port" <<'EOF' || echouer "GET /wsdl"
import sys, urllib.request
r = urllib.request.urlopen(f"http://127.0.0.1:{sys.argv[1]}/wsdl", timeout=10)
corps = r.read()
assert r.status == 200, r.status
assert b"definitions" in corps, corps[:200]
print("GET /wsdl:", r.status, len(corps), "bytes")
EOF
      # The demonstration credentials of the default settings, for both clients.
      login=DEMO
      motdepasse=DEMO
      # Debian's python3 (python3-zeep) before the one first on PATH.
      python=""
      for p in /usr/bin/python3 python3; do
        if command -v "$p" >/dev/null && "$p" -c 'import zeep' 2>/dev/null; then python=$p; break; fi
      done
      if [ -n "$python" ]; then
        "$python" "$ici/client_zeep.py" "http://127.0.0.1:$port" "$login" "$motdepasse" "$ici/soapenc.xsd" --demo ||
          echouer "the SOAP calls"
      else
        echo "python3-zeep is not installed: the SOAP calls are not made (apt-get install python3-zeep)"
      fi
      if command -v php >/dev/null && php -r 'exit(class_exists("SoapClient") ? 0 : 1);'; then
        php "$ici/client_php.php" "http://127.0.0.1:$port" "$login" "$motdepasse" "$ici/soapenc.xsd" --demo ||
          echouer "the SOAP calls of PHP's SoapClient"
      else
        echo "PHP's SoapClient is not installed: its SOAP calls are not made (apt-get install php-cli php-soap)"
      fi
      # The documents of the port types of appels_soap.json and the home page.
      python3 "$ici/documents_ports.py" "http://127.0.0.1:$port" --demo || echouer "the documents of the port types"
      # The manual's example requests (curl) and clients (zeep, PHP), as it shows them.
      python3 "$ici/exemples_manuel.py" "http://127.0.0.1:$port" || echouer "the manual's examples"
    else
      echo "this program has no web-service module yet: the road is checked to the loaded base"
    fi
    arreter_programme "${pids[0]}"
    ;;
  zvserveur)
    serveur=$3
    "$serveur" --port-tcp 0 --port-udp aucun --journal >"$tmp/serveur.txt" 2>&1 &
    spid=$!
    attendre_ligne "$tmp/serveur.txt" "Serveur de données à l'écoute sur le port" || echouer "zvserveur did not start"
    sport=$(sed -n "s|.*Serveur de données à l'écoute sur le port \([0-9]*\).*|\1|p" "$tmp/serveur.txt" | head -1)
    "$programme" --demo --port-http 0 -SA 127.0.0.1 -ST "$sport" >"$tmp/programme.txt" 2>&1 &
    pids=($! "$spid")
    attendre_base_chargee || echouer "the base was not loaded from zvserveur"
    grep -q 'login accepté' "$tmp/serveur.txt" || echouer "zvserveur did not accept the login"
    grep -q '^Base chargée : [1-9][0-9]* tables, [0-9]* octets lus$' "$tmp/programme.txt" ||
      echouer "the school's base served by zvserveur was not loaded into the product base"
    grep -q '^Serveur de données de démonstration' "$tmp/programme.txt" &&
      echouer "a data server was started in-process although -ST named one"
    port=$(adresse_service)
    # The server goes away without a word: the kernel closes its sockets.
    kill -KILL "$spid"
    wait "$spid" 2>/dev/null
    if [ -n "$port" ]; then
      # Out of the loaded state, the service stops, but its port stays open:
      # the documents are still served.
      attendre_ligne "$tmp/programme.txt" '^Service web arrêté$' || echouer "the web service did not stop"
      python3 -c "import sys, urllib.request
r = urllib.request.urlopen(f'http://127.0.0.1:{sys.argv[1]}/wsdl', timeout=10)
assert r.status == 200, r.status" "$port" || echouer "the port was not kept after the data server went away"
    else
      attendre_ligne "$tmp/programme.txt" '^Base fermée$' || echouer "the base stayed loaded"
    fi
    arreter_programme "${pids[0]}"
    ;;
  universite)
    serveur=$3
    "$serveur" --adresse 127.0.0.1 --port-tcp 0 --port-udp aucun --profil universite >"$tmp/serveur.txt" 2>&1 &
    spid=$!
    pids=("$spid")
    # The university is generated before the server listens.
    attendre_ligne "$tmp/serveur.txt" '^zvserveur: TCP [0-9]* UDP' 300 ||
      echouer "zvserveur --profil universite did not start"
    sport=$(sed -n 's|^zvserveur: TCP \([0-9]*\) UDP.*|\1|p' "$tmp/serveur.txt" | head -1)
    "$programme" --demo --port-http 0 -SA 127.0.0.1 -ST "$sport" >"$tmp/programme.txt" 2>&1 &
    pids=($! "$spid")
    attendre_ligne "$tmp/programme.txt" '^Service web : ' 300 || echouer "the university was not loaded"
    port=$(adresse_service)
    [ -n "$port" ] || echouer "the web service does not serve"
    python=""
    for p in /usr/bin/python3 python3; do
      if command -v "$p" >/dev/null && "$p" -c 'import zeep' 2>/dev/null; then python=$p; break; fi
    done
    if [ -n "$python" ]; then
      "$python" "$ici/client_zeep.py" "http://127.0.0.1:$port" DEMO DEMO "$ici/soapenc.xsd" \
        "--appels=$ici/appels_universite.json" || echouer "the university's SOAP calls"
    else
      echo "python3-zeep is not installed: the SOAP calls are not made (apt-get install python3-zeep)"
    fi
    if command -v php >/dev/null && php -r 'exit(class_exists("SoapClient") ? 0 : 1);'; then
      php "$ici/client_php.php" "http://127.0.0.1:$port" DEMO DEMO "$ici/soapenc.xsd" \
        "--appels=$ici/appels_universite.json" || echouer "the university's SOAP calls of PHP's SoapClient"
    else
      echo "PHP's SoapClient is not installed: its SOAP calls are not made (apt-get install php-cli php-soap)"
    fi
    arreter_programme "${pids[0]}"
    ;;
  couverture)
    client=$3
    commande_client "$client" couverture
    "$programme" --demo --port-http 0 >"$tmp/programme.txt" 2>&1 &
    pids=($!)
    attendre_base_chargee || echouer "the base was not loaded"
    port=$(adresse_service)
    [ -n "$port" ] || echouer "the web service does not serve"
    # The demonstration credentials of the default settings.
    "${commande[@]}" "http://127.0.0.1:$port" DEMO DEMO "$ici/soapenc.xsd" || echouer "the coverage of $client"
    kill -0 "${pids[0]}" 2>/dev/null || echouer "the program stopped during the calls"
    arreter_programme "${pids[0]}"
    ;;
  *)
    echo "unknown mode $mode" >&2
    exit 2
    ;;
esac
echo "1 passed, 0 failed"
