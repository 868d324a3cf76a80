#!/usr/bin/env bash
# No credential reaches a file: `PROGRAM --demo` with demonstration
# credentials of the operator's ("Traceur" / "Zq7Secret", and "Ad8Chef" for
# the profile's demonstration administrator), every trace on
# (the network trace at its 9 levels, the state changes, the stream times,
# the option traces), serves 12 authenticated SOAP POSTs and stops; then
# neither the password nor the Base64 credential the clients send appears in
# any file it wrote: the event journal, the trace files (beside the program,
# which runs from a copy in the test's folder), the options and the
# settings; in either case, as set or as the client keeps it (upper-cased).
# The operator's own settings line holding the password is the one place it
# may stay: the program rewrites that hive but keeps the line as it was
# written and adds no other. Its output, a file, names the login and the
# setting of the password, never the password; so does it as a service
# (-svc) whose output is the system journal's ($JOURNAL_STREAM), each line
# with its priority ("<6>"), and a failure there starts with "<3>".
#
#   no_credential_in_files_test.sh PROGRAM
set -u
programme=$1
ici=$(cd "$(dirname "$0")" && pwd)
# The test's folder beside the program, so that its copy is a hard link.
export TMPDIR
TMPDIR=$(cd "$(dirname "$programme")" && pwd)
. "$ici/test_env.sh"
export TMPDIR="$tmp/temp"
mkdir -p "$TMPDIR" "$tmp/bin" "$XDG_CONFIG_HOME/morvane" "$XDG_CONFIG_HOME/zentavio" "$ZV_REGISTRE_MACHINE"
chmod 700 "$XDG_CONFIG_HOME" "$XDG_CONFIG_HOME/morvane" "$XDG_CONFIG_HOME/zentavio"
ln "$programme" "$tmp/bin/zvservicesweb" 2>/dev/null || cp "$programme" "$tmp/bin/zvservicesweb"
copie="$tmp/bin/zvservicesweb"

motdepasse=Zq7Secret
# The password of the profile's demonstration administrator: printed beside,
# never written either.
motdepasseadmin=Ad8Chef
# The clients send the login and password as the client keeps them: upper-cased.
base64=$(printf '%s' "TRACEUR:ZQ7SECRET" | base64 -w0)
echouer() {
  echo "FAILED: $*"
  cat "$tmp/programme.txt"
  for f in "$XDG_CONFIG_HOME/morvane/registre.reg" "$XDG_DATA_HOME"/*/*/*/Journal.log; do echo "--- $f"; cat "$f"; done
  exit 1
}

printf '[Software\\Morvane\\Zentavio\\Service web]\n"LoginDemonstration"="Traceur"\n"MotDePasseDemonstration"="%s"\n"MotDePasseAdministrateurDemonstration"="%s"\n' \
  "$motdepasse" "$motdepasseadmin" >"$XDG_CONFIG_HOME/morvane/registre.reg"
chmod 600 "$XDG_CONFIG_HOME/morvane/registre.reg"
printf '[Software\\Morvane\\Traces]\n"Reseau"=dword:00000009\n"EtatsClient"=dword:00000002\n' \
  >"$ZV_REGISTRE_MACHINE/registre.reg"
cat >"$XDG_CONFIG_HOME/zentavio/Options librairies.xml" <<'EOF'
<Options><Boolean nom="trace.actif" val="TRUE"/><Boolean nom="netbase.affichageTrace" val="TRUE"/><Boolean nom="resultatbase.tracer" val="TRUE"/><Boolean nom="resultatbase.tracerpileappel" val="TRUE"/><Cardinal nom="reseau.TraceChargementBase" val="1"/></Options>
EOF
cat >"$XDG_CONFIG_HOME/zentavio/Options CommunProduits.xml" <<'EOF'
<Options><Boolean nom="tracetachecompactage" val="TRUE"/></Options>
EOF
chmod 600 "$XDG_CONFIG_HOME/zentavio/"*.xml
# Every file from now on is the program's.
touch "$tmp/debut"
sleep 1

# Waits (30 s at most) for the line "PREFIXService web : http://127.0.0.1:P/"
# of the program $pid, PREFIX being $1 (a journal priority, or nothing); its
# port P in $port.
attendre_port() {
  port=""
  for _ in $(seq 1 300); do
    port=$(sed -n "s|^$1Service web : http://127.0.0.1:\([0-9]*\)/\$|\1|p" "$tmp/programme.txt" | head -1)
    [ -n "$port" ] && return 0
    kill -0 "$pid" 2>/dev/null || echouer "the program ended before it served"
    sleep 0.1
  done
  echouer "the web service did not start"
}

"$copie" --demo --port-http 0 >"$tmp/programme.txt" 2>&1 &
pid=$!
cleanup_hooks+=("kill -KILL $pid 2>/dev/null")
attendre_port ""
# Written to a file, the credentials line names the login and the setting
# of the password, never the password.
grep -q "^Identifiants de démonstration : login TRACEUR, mot de passe du réglage « MotDePasseDemonstration »" \
  "$tmp/programme.txt" || echouer "no credentials line"
grep -q "^Identifiants de démonstration de l'administrateur du profil : login ADMIN, mot de passe du réglage « MotDePasseAdministrateurDemonstration »" \
  "$tmp/programme.txt" || echouer "no credentials line for the administrator"
grep -qi -- "$motdepasse" "$tmp/programme.txt" && echouer "the password is in the program's output"
grep -qi -- "$motdepasseadmin" "$tmp/programme.txt" && echouer "the administrator's password is in the program's output"

action='urn:ZvSvcW2010:IZvSvcWAdmin#RGBEnZvSvcWCouleur'
requete='<?xml version="1.0" encoding="utf-8"?><soap:Envelope xmlns:soap="http://www.w3.org/2003/05/soap-envelope"><soap:Body><zv:RGBEnZvSvcWCouleur xmlns:zv="http://www.zentavio.fr/frahtm/ZvSvcW.html"><R>1</R><G>2</G><B>3</B></zv:RGBEnZvSvcWCouleur></soap:Body></soap:Envelope>'
for i in $(seq 1 12); do
  reponse=$(curl -s --max-time 10 -H "Authorization: Basic $base64" \
    -H "Content-Type: application/soap+xml; charset=utf-8; action=\"$action\"" --data-binary "$requete" \
    "http://127.0.0.1:$port/soap")
  case "$reponse" in
    *RGBEnZvSvcWCouleurResponse*) ;;
    *) echouer "POST $i was not answered: $reponse" ;;
  esac
done
stop_on_sigterm "$pid" || echouer "the program did not stop cleanly on SIGTERM"
grep -q "ERROR: .*Sanitizer" "$tmp/programme.txt" && echouer "sanitizer report"

# The files the program wrote: every file of the test's folder changed since
# the start but the program's copy and its terminal output.
mapfile -t ecrits < <(find "$tmp" -type f -newer "$tmp/debut" ! -path "$tmp/bin/zvservicesweb" \
  ! -path "$tmp/programme.txt" | sort)
printf 'files written: %s\n' "${ecrits[@]}"
printf '%s\n' "${ecrits[@]}" | grep -q '\.traces$' || echouer "no trace file was written"
printf '%s\n' "${ecrits[@]}" | grep -q "$XDG_DATA_HOME/" || echouer "no journal file was written"
fautes=0
for f in "${ecrits[@]}"; do
  if [ "$f" = "$XDG_CONFIG_HOME/morvane/registre.reg" ]; then
    # The operator's lines, as written, and nothing else.
    for reglage in "MotDePasseDemonstration=$motdepasse" "MotDePasseAdministrateurDemonstration=$motdepasseadmin"; do
      n=$(grep -ci -- "${reglage#*=}" "$f")
      grep -qx "\"${reglage%%=*}\"=\"${reglage#*=}\"" "$f" && [ "$n" -eq 1 ] ||
        { echo "the settings hold the password of ${reglage%%=*} elsewhere: $f"; fautes=1; }
    done
  elif grep -qi -e "$motdepasse" -e "$motdepasseadmin" "$f"; then
    echo "a password is in $f:"; grep -ni -e "$motdepasse" -e "$motdepasseadmin" "$f" | head -3; fautes=1
  fi
  if grep -q -- "$base64" "$f"; then
    echo "the Base64 credential is in $f:"; grep -n -- "$base64" "$f" | head -3; fautes=1
  fi
done
[ "$fautes" -eq 0 ] || echouer "a credential reached a file"
grep -rq "Identifiants de démonstration : login TRACEUR, mot de passe du réglage" "$XDG_DATA_HOME" ||
  echouer "the journal does not say that demonstration credentials are in force"

# As a service, its output connected to the system journal ($JOURNAL_STREAM
# names it): no password either, and each line carries its priority.
rm -f "$tmp/programme.txt"
: >"$tmp/programme.txt"
JOURNAL_STREAM=$(stat -c '%d:%i' "$tmp/programme.txt") "$copie" --demo -svc --port-http 0 >>"$tmp/programme.txt" 2>&1 &
pid=$!
cleanup_hooks+=("kill -KILL $pid 2>/dev/null")
attendre_port "<6>"
for _ in $(seq 1 100); do grep -q '^<6>Identifiants de démonstration' "$tmp/programme.txt" && break; sleep 0.1; done
grep -q '^<6>Identifiants de démonstration : login TRACEUR, mot de passe du réglage ' "$tmp/programme.txt" ||
  echouer "no credentials line with its priority"
grep -q '^<6>Serveur de données de démonstration : 127.0.0.1:[0-9]*$' "$tmp/programme.txt" ||
  echouer "no data server line with its priority"
stop_on_sigterm "$pid" || echouer "the service did not stop cleanly on SIGTERM"
grep -qi -e "$motdepasse" -e "$motdepasseadmin" "$tmp/programme.txt" && echouer "a password is in the service's output"

# A failure on the journal's stream starts with "<3>".
: >"$tmp/programme.txt"
JOURNAL_STREAM=$(stat -c '%d:%i' "$tmp/programme.txt") "$copie" -SA 127.0.0.1 -ST 1 --port-http 0 --adresse-http 127.0.0.1 >>"$tmp/programme.txt" 2>&1
rc=$?
[ "$rc" -eq 1 ] || echouer "the unreachable data server ended with status $rc"
grep -q '^<3>Le serveur de données 127.0.0.1:1 est injoignable' "$tmp/programme.txt" ||
  echouer "the failure line has no priority <3>"
echo "1 passed, 0 failed"
