#!/usr/bin/env bash
# What the program says when it cannot serve, how it recovers a lost data
# server, and its service road; every port on loopback and ephemeral.
#
#   echecs_service.sh cas PROGRAM ZVSERVEUR
#       the table below: a command line and its settings; the line expected
#       on the standard error (one line, or nothing) and the status, or
#       "sert" (the program keeps running: it serves, or retries).
#   echecs_service.sh reprise PROGRAM ZVSERVEUR
#       `ZVSERVEUR` killed (SIGKILL) while the web service serves, then
#       started again on the same port: "Service web arrêté", the port kept
#       meanwhile (GET /wsdl 200, a SOAP call 500 with "Retry-After"), then
#       the base loaded again and a SOAP call answered on the same port
#       (chosen by --port-http 0), within 70 s; the settings unchanged.
#   echecs_service.sh systemd PROGRAM
#       `PROGRAM -svc --demo` under a fake notification socket: READY=1
#       arrives only once GET /wsdl is answered, after status lines; watched
#       ($WATCHDOG_USEC), it sends WATCHDOG=1 while it serves; STOPPING=1 on
#       SIGTERM.
#   echecs_service.sh installation PROGRAM
#       from its build tree the install command refuses to write a unit
#       unless asked (--arbre-construction); asked, it writes the unit
#       (Type=notify, restart on failure, the login handed by systemd) and
#       the credential file into a test root; the removal deletes them.
#   echecs_service.sh liaison PROGRAM ZVSERVEUR
#       the data link cut after each frame of the load in turn, and fake
#       data servers: each case one line within its deadline, no serving
#       (see liaison_donnees.py).
#   echecs_service.sh journal PROGRAM
#       the event journal planted as a link, a full FIFO, a file of another
#       user: refused with its reason, the program serves, the planted file
#       untouched, SIGTERM ends it at once (see journal_plante.py).
#   echecs_service.sh reglages PROGRAM
#       --port-http applies to its run only; --demo listens on 127.0.0.1;
#       the demonstration credentials printed are those a client sends.
set -u
mode=$1
programme=$2
serveur=${3:-}
ici=$(cd "$(dirname "$0")" && pwd)
. "$ici/../../programs/zvservicesweb/test_env.sh"
. "$ici/commun.sh"

# The port of the last "Service web : http://HOST:PORT/" line of a file.
port_servi() { sed -n 's|^Service web : http://[^:]*:\([0-9]*\)/$|\1|p' "$1" | tail -1; }
# A free loopback port (bound then released).
port_libre() { python3 -c 'import socket; s=socket.socket(); s.bind(("127.0.0.1",0)); print(s.getsockname()[1])'; }
# The settings of the web service, for the private home's user.
reglages() {
  mkdir -p "$XDG_CONFIG_HOME/morvane"
  { echo "; settings store"; echo; echo '[Software\Morvane\Zentavio\Service web]'; printf '%s\n' "$@"; } \
    >"$XDG_CONFIG_HOME/morvane/registre.reg"
}
# GET /wsdl answered with 200 on 127.0.0.1:$1.
wsdl() {
  python3 - "$1" <<'EOF'
import sys, urllib.request
r = urllib.request.urlopen(f"http://127.0.0.1:{sys.argv[1]}/wsdl", timeout=5)
assert r.status == 200 and b"definitions" in r.read()
EOF
}
# The SOAP call Version of the administration port, with HTTP Basic.
# While the data server is away the port stays: GET /wsdl answers 200, a
# SOAP call the not-started 500 with "Retry-After".
port_garde() {
  python3 - "$@" <<'EOF'
import base64, sys, urllib.error, urllib.request
port, login, mdp = sys.argv[1:4]
r = urllib.request.urlopen(f"http://127.0.0.1:{port}/wsdl", timeout=5)
assert r.status == 200 and b"definitions" in r.read(), r.status
corps = ('<?xml version="1.0"?><soap:Envelope xmlns:soap="http://schemas.xmlsoap.org/soap/envelope/">'
         '<soap:Body><Version xmlns="urn:ZvSvcW2010:IZvSvcWAdmin"/></soap:Body></soap:Envelope>').encode()
q = urllib.request.Request(f"http://127.0.0.1:{port}/Admin", data=corps, headers={
    "Content-Type": "text/xml; charset=utf-8", "SOAPAction": '"urn:ZvSvcW2010:IZvSvcWAdmin#Version"',
    "Authorization": "Basic " + base64.b64encode(f"{login}:{mdp}".encode()).decode()})
try:
    urllib.request.urlopen(q, timeout=5)
    raise SystemExit("a SOAP call was served without its data server")
except urllib.error.HTTPError as e:
    assert e.code == 500 and e.headers.get("Retry-After") == "10", (e.code, dict(e.headers))
EOF
}
soap_version() {
  python3 - "$@" <<'EOF'
import base64, sys, urllib.request
port, login, mdp = sys.argv[1:4]
corps = ('<?xml version="1.0"?><soap:Envelope xmlns:soap="http://schemas.xmlsoap.org/soap/envelope/">'
         '<soap:Body><Version xmlns="urn:ZvSvcW2010:IZvSvcWAdmin"/></soap:Body></soap:Envelope>').encode()
q = urllib.request.Request(f"http://127.0.0.1:{port}/Admin", data=corps, headers={
    "Content-Type": "text/xml; charset=utf-8", "SOAPAction": '"urn:ZvSvcW2010:IZvSvcWAdmin#Version"',
    "Authorization": "Basic " + base64.b64encode(f"{login}:{mdp}".encode()).decode()})
r = urllib.request.urlopen(q, timeout=5)
texte = r.read().decode()
assert r.status == 200 and "ZENTAVIO" in texte, texte
EOF
}
# Starts ZVSERVEUR on loopback (port $1, 0 for one the system chooses); its
# pid in $spid, its port in $sport.
demarrer_serveur() {
  "$serveur" --adresse 127.0.0.1 --port-tcp "$1" --port-udp aucun >>"$tmp/serveur.txt" 2>&1 &
  spid=$!
  pids+=("$spid")
  local fin=$((SECONDS + 90))
  sport=""
  while [ $SECONDS -lt $fin ] && [ -z "$sport" ]; do
    sport=$(sed -n 's|^zvserveur: TCP \([0-9]*\) .*|\1|p' "$tmp/serveur.txt" | tail -1)
    [ "$1" != 0 ] && [ "$sport" != "$1" ] && sport=""
    sleep 0.1
  done
  [ -n "$sport" ] || echouer "zvserveur did not start"
}

case "$mode" in
  cas)
    demarrer_serveur 0
    # A port another listener holds, for the life of this script.
    exec 3< <(python3 -c 'import socket,sys,time
s=socket.socket(); s.bind(("127.0.0.1",0)); s.listen(1); print(s.getsockname()[1]); sys.stdout.flush(); time.sleep(600)')
    pids+=($!)
    pris=$(head -1 <&3)
    # name # command line # settings (";"-separated) # stderr line (ERE; empty: none) # status, or "sert"
    cas=(
      "aide#--help###0"
      "aide courte#-h###0"
      "version#--version###0"
      "option inconnue#--bogus##^zvservicesweb : option inconnue : --bogus \\(zvservicesweb --help donne les options\\)\$#2"
      "port hors bornes#--port-http 70000##port illisible après --port-http : 70000 \\(de 0 à 65535\\)#2"
      "valeur manquante#--demo -ST##valeur manquante après -ST#2"
      "adresse illisible#--demo --adresse-http ailleurs##adresse numérique attendue après --adresse-http : ailleurs#2"
      "paramètre en trop#profil1 profil2##paramètre inattendu : profil1#2"
      "serveur injoignable#-SA 127.0.0.1 -ST 1 --port-http 0 --adresse-http 127.0.0.1##^Le serveur de données 127.0.0.1:1 est injoignable : (Connection refused|Connexion refusée)\\. .*Arrêt du programme \\(statut 1\\)\\.\$#1"
      "port pris#--demo --port-http $pris##^Le service web ne peut pas écouter sur le port $pris : .*Choisissez un autre port#1"
      "login refusé#--demo -SA 127.0.0.1 -ST $sport#\"LoginDemonstration\"=\"ecole\"#^Le serveur de données refuse le login « ECOLE » \\(essai 3 sur 3\\) : .*Arrêt du programme \\(statut 1\\)\\.\$#1"
      "login refusé au service#-svc --demo -SA 127.0.0.1 -ST $sport#\"LoginDemonstration\"=\"ecole\"#^Le serveur de données refuse le login « ECOLE » \\(essai 3 sur 3\\) : .*Arrêt du programme \\(statut 1\\)\\.\$#1"
      "service sans serveur#-svc -SA 127.0.0.1 -ST 1 --port-http 0 --adresse-http 127.0.0.1##injoignable : .*Nouvel essai dans 1 s\\.\$#sert"
      "démonstration#--demo --port-http 0###sert"
    )
    # The journal line of the unattended service's second try.
    essai2='Nouvel essai de connexion au serveur de données (essai 2)'
    echec=0
    for ligne in "${cas[@]}"; do
      IFS='#' read -r nom options reglage attendu issue <<<"$ligne"
      rm -rf "$XDG_CONFIG_HOME" "$XDG_DATA_HOME" "$XDG_RUNTIME_DIR"/*
      mkdir -p "$XDG_RUNTIME_DIR"
      if [ -n "$reglage" ]; then IFS=';' read -r -a r <<<"$reglage"; reglages "${r[@]}"; fi
      # Each case a time limit: 15 s to end, 4 s to show it keeps running;
      # 60 s to end for the case that loads the generated school first
      # (seconds under the sanitizers on a loaded machine).
      limite=(timeout 15)
      [ "$nom" = "port pris" ] && limite=(timeout 60)
      [ "$issue" = sert ] && limite=()
      # shellcheck disable=SC2086
      "${limite[@]}" "$programme" $options >"$tmp/out.txt" 2>"$tmp/err.txt" &
      p=$!
      if [ "$issue" = sert ]; then
        # Still running after a few seconds (it serves, or it retries).
        sleep 4
        kill -0 "$p" 2>/dev/null || { echo "[$nom] ended"; echec=1; }
        if [ "$nom" = "service sans serveur" ]; then
          # The second try comes a second after the first; on a loaded
          # machine the start itself can take seconds, so wait for it.
          for _ in $(seq 1 200); do
            journal=$(find "$XDG_DATA_HOME" -name 'Journal*.log' 2>/dev/null | head -1)
            [ -n "$journal" ] && grep -q "$essai2" "$journal" && break
            sleep 0.1
          done
        fi
        kill -TERM "$p" 2>/dev/null
        wait "$p"
        rc=$?
        [ "$rc" -eq 0 ] || { echo "[$nom] status $rc after SIGTERM"; echec=1; }
      else
        wait "$p"
        rc=$?
        [ "$rc" = "$issue" ] || { echo "[$nom] status $rc, expected $issue"; echec=1; }
      fi
      if [ -z "$attendu" ]; then
        [ ! -s "$tmp/err.txt" ] || { echo "[$nom] unexpected stderr:"; cat "$tmp/err.txt"; echec=1; }
      else
        # One line said once (a service that retries says each failed try).
        if [ "$issue" != sert ] && [ "$(grep -c '' "$tmp/err.txt")" != 1 ]; then
          echo "[$nom] not one line on stderr:"; cat "$tmp/err.txt"; echec=1
        fi
        grep -Eq -- "$attendu" "$tmp/err.txt" || { echo "[$nom] no line /$attendu/:"; cat "$tmp/err.txt"; echec=1; }
      fi
      case "$nom" in
        aide*) grep -q '^Usage : zvservicesweb \[options\]$' "$tmp/out.txt" && grep -q -- '--installer-service' "$tmp/out.txt" ||
          { echo "[$nom] no usage"; echec=1; } ;;
        version) grep -Eq '^zvservicesweb [0-9]+\.[0-9]+\.[0-9]+\.[0-9]+$' "$tmp/out.txt" || { echo "[$nom] no version"; echec=1; } ;;
        "service sans serveur")
          # Each try and its outcome in the journal, never an empty entry.
          journal=$(find "$XDG_DATA_HOME" -name 'Journal*.log' | head -1)
          grep -q "$essai2" "$journal" ||
            { echo "[$nom] the tries are not in the journal"; echec=1; }
          grep -Eq 'AjouterEvenement \("[0-9]*", "[^"]*", "[^"]*", "[^"]*", "",' "$journal" &&
            { echo "[$nom] an empty journal entry"; echec=1; } ;;
      esac
      [ "$echec" = 0 ] && echo "[$nom] ok"
      [ "$echec" = 0 ] || { cat "$tmp/out.txt"; break; }
    done
    # --help works while another instance holds the lock.
    "$programme" -svc -SA 127.0.0.1 -ST 1 --port-http 0 --adresse-http 127.0.0.1 >"$tmp/premier.txt" 2>&1 &
    pids+=($!)
    wait_until_launched "${pids[-1]}" || echouer "the first instance did not start"
    "$programme" --help >/dev/null 2>&1 || { echo "--help refused while another instance runs"; echec=1; }
    "$programme" --version >/dev/null 2>&1 || { echo "--version refused while another instance runs"; echec=1; }
    stop_on_sigterm "${pids[-1]}" || echec=1
    [ "$echec" = 0 ] || exit 1
    ;;
  reprise)
    reglages '"PortIp"=dword:00000457'
    demarrer_serveur 0
    port_serveur=$sport
    "$programme" --demo -SA 127.0.0.1 -ST "$port_serveur" --port-http 0 >"$tmp/programme.txt" 2>&1 &
    pids+=($!)
    programme_pid=$!
    attendre_ligne "$tmp/programme.txt" '^Service web : ' || echouer "the web service did not serve"
    port=$(port_servi "$tmp/programme.txt")
    soap_version "$port" DEMO DEMO || echouer "the first SOAP call"
    kill -KILL "$spid"
    wait "$spid" 2>/dev/null
    debut=$SECONDS
    attendre_ligne "$tmp/programme.txt" '^Service web arrêté$' 10 || echouer "no \"Service web arrêté\""
    attendre_ligne "$tmp/programme.txt" 'La connexion au serveur de données 127.0.0.1:'"$port_serveur"' est perdue : le serveur a fermé la connexion\. Nouvel essai dans 1 s\.$' 10 ||
      echouer "the loss was not told"
    port_garde "$port" DEMO DEMO || echouer "the port was not kept while the data server was away"
    sleep 2
    : >"$tmp/serveur.txt"
    demarrer_serveur "$port_serveur"
    attendre_ligne "$tmp/programme.txt" '^Service web rétabli après [0-9]* essai(s)$' 70 || echouer "not serving again"
    # The port chosen by --port-http 0 is the one served again.
    [ "$(port_servi "$tmp/programme.txt")" = "$port" ] || echouer "served again on another port"
    soap_version "$port" DEMO DEMO || echouer "the SOAP call after the recovery"
    [ $((SECONDS - debut)) -le 70 ] || echouer "serving again took more than 70 s"
    grep -c '^Base chargée' "$tmp/programme.txt" | grep -qx 2 || echouer "the base was not loaded again"
    stop_on_sigterm "$programme_pid" || echouer "the program did not stop cleanly"
    # The module writes its settings back on each start: their values stay.
    grep -q '"PortIp"=dword:00000457' "$XDG_CONFIG_HOME/morvane/registre.reg" || echouer "the settings changed"
    ;;
  journal)
    python3 "$ici/journal_plante.py" "$programme" || exit 1
    ;;
  liaison)
    python3 "$ici/liaison_donnees.py" "$programme" "$serveur" || exit 1
    ;;
  systemd)
    python3 - "$programme" "$tmp" <<'EOF' || exit 1
import os, socket, subprocess, sys, time, urllib.request
programme, tmp = sys.argv[1:3]
chemin = os.path.join(tmp, "notify")
s = socket.socket(socket.AF_UNIX, socket.SOCK_DGRAM)
s.bind(chemin)
s.settimeout(0.1)
# Watched: a sign of life every second (a third of the delay).
env = dict(os.environ, NOTIFY_SOCKET=chemin, WATCHDOG_USEC="3000000")
sortie = open(os.path.join(tmp, "programme.txt"), "w")
p = subprocess.Popen([programme, "-svc", "--demo", "--port-http", "0"], stdout=sortie, stderr=subprocess.STDOUT, env=env)
recus, fin = [], time.time() + 30
try:
    while time.time() < fin and not any(m.startswith("READY=1") for m in recus):
        try:
            recus.append(s.recv(4096).decode())
        except socket.timeout:
            pass
    assert any(m.startswith("READY=1") for m in recus), ("no READY", recus)
    # Ready: the server listens already, at the address the program told.
    port = None
    for l in open(os.path.join(tmp, "programme.txt")):
        if l.startswith("Service web : http://127.0.0.1:"):
            port = int(l.strip().rsplit(":", 1)[1].rstrip("/"))
    assert port, "no address line before READY"
    r = urllib.request.urlopen(f"http://127.0.0.1:{port}/wsdl", timeout=5)
    assert r.status == 200
    avant = [m for m in recus[:[i for i, m in enumerate(recus) if m.startswith("READY=1")][0]] if m != "WATCHDOG=1"]
    assert avant and all(m.startswith("STATUS=") for m in avant), avant
    # Serving, the loop sends its signs of life.
    fin = time.time() + 30
    while time.time() < fin and "WATCHDOG=1" not in recus[-1:]:
        try:
            recus.append(s.recv(4096).decode())
        except socket.timeout:
            pass
    assert "WATCHDOG=1" in recus, ("no WATCHDOG=1", recus)
    assert "STATUS=Chargement de la base" in avant, avant
    p.terminate()
    assert p.wait(10) == 0, "exit status"
    while True:
        try:
            recus.append(s.recv(4096).decode())
        except socket.timeout:
            break
    assert recus[-1] == "STOPPING=1", recus
    print("notifications:", recus)
finally:
    if p.poll() is None:
        p.kill()
EOF
    ;;
  installation)
    racine="$tmp/racine"
    # Never the machine's own folders: the test root only.
    [ -n "$tmp" ] && [ "$tmp" != / ] || echouer "no test root"
    mkdir -p "$racine/etc/systemd/system"
    login=$(printf 'ecole\nSecret1\n' | "$programme" --crypter-login) || echouer "--crypter-login"
    [ -n "$login" ] || echouer "--crypter-login wrote nothing"
    # From its build tree, the program writes no unit unless asked.
    "$programme" --installer-service --racine "$racine" -SA 127.0.0.1 -ST 4100 -L "$login" >"$tmp/arbre.txt" 2>&1 &&
      echouer "a unit was written for a program of its build tree"
    grep -q "^Création du service systemd impossible : le programme .* n'est pas installé (arbre de construction " \
      "$tmp/arbre.txt" || echouer "the refusal of the build tree did not say why"
    "$programme" --installer-service --racine "$racine" --arbre-construction -SA 127.0.0.1 -ST 4100 -L "$login" \
      >"$tmp/installation.txt" 2>&1 || echouer "the install failed"
    unite="$racine/etc/systemd/system/SVCWEBZV80Service.service"
    grep -qx "Unité : $unite" "$tmp/installation.txt" || echouer "the unit's path was not told"
    grep -qx 'Type=notify' "$unite" || echouer "no Type=notify"
    grep -qx 'Restart=on-failure' "$unite" || echouer "no restart on failure"
    grep -q "^ExecStart=\"[^\"]*zvservicesweb\" -SA 127.0.0.1 -ST 4100 -LF %d/login -svc\$" "$unite" ||
      echouer "the unit's command line"
    grep -qx "LoadCredential=login:$racine/etc/morvane/services/SVCWEBZV80Service.login" "$unite" ||
      echouer "the unit's credential"
    grep -q -- "$login" "$unite" && echouer "the enciphered login is in the unit"
    [ "$(stat -c %a "$racine/etc/morvane/services/SVCWEBZV80Service.login")" = 600 ] || echouer "the credential file's mode"
    "$programme" --supprimer-service --racine "$racine" >"$tmp/suppression.txt" 2>&1 || echouer "the removal failed"
    [ ! -e "$unite" ] || echouer "the unit is still there"
    "$programme" --supprimer-service --racine "$racine" >"$tmp/suppression2.txt" 2>&1 && echouer "a second removal succeeded"
    grep -q "n'est pas installé" "$tmp/suppression2.txt" || echouer "the second removal did not say why"
    "$programme" --installer-service --racine "$tmp/nulle-part" >"$tmp/sans-dossier.txt" 2>&1 && echouer "install without a unit folder"
    grep -q "^Création du service systemd impossible : le dossier des unités .* n'existe pas$" "$tmp/sans-dossier.txt" ||
      echouer "the install without a unit folder did not say why"
    ;;
  reglages)
    for cas_port in execution reglage; do
      # The ports are chosen free, then released: another process of a busy
      # machine may take one before the program binds it, and the program
      # then says so and ends. The case is tried again on other ports.
      for essai in 1 2 3; do
        port_reglage=$(port_libre)
        port_execution=$(port_libre)
        reglages "\"PortIp\"=dword:$(printf %08x "$port_reglage")" '"LoginDemonstration"="ecole"' \
          '"MotDePasseDemonstration"="Secret1"'
        options=(--demo)
        port_attendu=$port_reglage
        [ "$cas_port" = execution ] && { options+=(--port-http "$port_execution"); port_attendu=$port_execution; }
        rm -f "$tmp/programme.txt"
        "$programme" "${options[@]}" >"$tmp/programme.txt" 2>&1 &
        pids+=($!)
        attendre_ligne "$tmp/programme.txt" '^Identifiants de démonstration : \|ne peut pas écouter sur le port' ||
          echouer "no credentials line"
        grep -q 'ne peut pas écouter sur le port' "$tmp/programme.txt" || break
        wait "${pids[-1]}" 2>/dev/null
        [ "$essai" = 3 ] && echouer "the ports chosen were taken three times"
      done
      grep -q '^Identifiants de démonstration : ' "$tmp/programme.txt" || echouer "no credentials line"
      [ "$(port_servi "$tmp/programme.txt")" = "$port_attendu" ] || echouer "served on another port than $port_attendu"
      grep -qx "Service web : http://127.0.0.1:$port_attendu/" "$tmp/programme.txt" || echouer "the address line"
      # The listening socket is bound to the loopback address.
      python3 - "$port_attendu" <<'EOF' || echouer "not bound to 127.0.0.1"
import sys
port = int(sys.argv[1])
ecoutes = [l.split()[1] for l in open("/proc/net/tcp").readlines()[1:] + open("/proc/net/tcp6").readlines()[1:]
           if l.split()[3] == "0A" and int(l.split()[1].rsplit(":", 1)[1], 16) == port]
assert ecoutes == ["0100007F:%04X" % port], ecoutes
EOF
      grep -q '^Identifiants de démonstration : login ECOLE, mot de passe du réglage « MotDePasseDemonstration »' \
        "$tmp/programme.txt" || echouer "the credentials line"
      grep -qi 'SECRET1' "$tmp/programme.txt" && echouer "the password was written to a file"
      soap_version "$port_attendu" ECOLE SECRET1 || echouer "the SOAP call with the printed credentials"
      stop_on_sigterm "${pids[-1]}" || echouer "the program did not stop cleanly"
      grep -q "\"PortIp\"=dword:$(printf %08x "$port_reglage")" "$XDG_CONFIG_HOME/morvane/registre.reg" ||
        echouer "the run's port went into the settings"
    done
    # Another address when the operator names it.
    rm -f "$tmp/programme.txt"
    "$programme" --demo --port-http 0 --adresse-http 0.0.0.0 >"$tmp/programme.txt" 2>&1 &
    pids+=($!)
    attendre_ligne "$tmp/programme.txt" '^Service web : http://localhost:[0-9]*/$' || echouer "no line for every interface"
    stop_on_sigterm "${pids[-1]}" || echouer "the program did not stop cleanly"
    ;;
  *)
    echo "unknown mode $mode" >&2
    exit 2
    ;;
esac
echo "1 passed, 0 failed"
