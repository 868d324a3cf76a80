#!/usr/bin/env bash
# The installed programs: `cmake --install` of the build into a test root
# puts the three programs in <prefix>/bin and their data in
# <prefix>/share/morvane; each answers --help (status 0) and --version. The
# installed zvservicesweb writes, into the test root, a unit whose ExecStart
# is its installed path, run as a dynamic account with its own folders,
# sandboxed and watched, the login handed by systemd, never written in the
# unit; `systemd-analyze verify` finds nothing to say about it (where the
# tool exists: otherwise the check is skipped, status 77, once the rest
# passed).
#
#   installed_service_test.sh CMAKE BUILD_DIR
set -u
cmake=$1
build=$2
ici=$(cd "$(dirname "$0")" && pwd)
. "$ici/test_env.sh"
echouer() {
  echo "FAILED: $*"
  for f in "$tmp"/*.txt "${unite:-}"; do [ -f "$f" ] && { echo "--- $f"; cat "$f"; }; done
  exit 1
}

racine="$tmp/racine"
prefixe="$racine/usr"
"$cmake" --install "$build" --prefix "$prefixe" >"$tmp/install.txt" 2>&1 || echouer "cmake --install"
for p in zvservicesweb zvserveur zvgenerateur; do
  [ -x "$prefixe/bin/$p" ] || echouer "$p is not installed in bin"
  "$prefixe/bin/$p" --help >"$tmp/aide.txt" 2>&1 || echouer "$p --help did not end with status 0"
  grep -q "^Usage : $p " "$tmp/aide.txt" || echouer "$p --help gives no usage line"
  grep -q "^Statuts de sortie : " "$tmp/aide.txt" || echouer "$p --help lists no exit status"
  "$prefixe/bin/$p" --version >"$tmp/version.txt" 2>&1 || echouer "$p --version"
  grep -qx "$p [0-9][0-9.]*" "$tmp/version.txt" || echouer "$p --version: $(cat "$tmp/version.txt")"
done
"$prefixe/bin/zvservicesweb" --help | grep -q "« PortIp », 8080 par défaut" || echouer "the default port is not shown"
ls "$prefixe/share/morvane/Courrier/"*.COU >/dev/null 2>&1 || echouer "the letters are not installed"

programme="$prefixe/bin/zvservicesweb"
mkdir -p "$racine/etc/systemd/system"
login=$(printf 'ecole\nSecret1\n' | "$programme" --crypter-login) || echouer "--crypter-login"
"$programme" --installer-service --racine "$racine" -SA 127.0.0.1 -ST 4100 -L "$login" >"$tmp/installation.txt" 2>&1 ||
  echouer "the install failed"
unite="$racine/etc/systemd/system/SVCWEBZV80Service.service"
grep -qx "Création du service systemd terminée" "$tmp/installation.txt" || echouer "the install did not say so"
nom=morvane/SVCWEBZV80Service
for ligne in "ExecStart=\"$programme\" -SA 127.0.0.1 -ST 4100 -LF %d/login -svc" \
  Type=notify Restart=on-failure WatchdogSec=30 DynamicUser=yes "StateDirectory=$nom" "LogsDirectory=$nom" \
  "RuntimeDirectory=$nom" ConfigurationDirectory=morvane \
  "LoadCredential=login:$racine/etc/morvane/services/SVCWEBZV80Service.login" \
  "Environment=\"XDG_CONFIG_HOME=%S/$nom\"" "Environment=\"XDG_DATA_HOME=%L/$nom\"" \
  "Environment=\"XDG_RUNTIME_DIR=%t/$nom\"" ProtectSystem=strict ProtectHome=yes PrivateTmp=yes NoNewPrivileges=yes \
  "RestrictAddressFamilies=AF_INET AF_INET6 AF_UNIX"; do
  grep -qxF -- "$ligne" "$unite" || echouer "the unit lacks: $ligne"
done
grep -qF -- "$login" "$unite" && echouer "the enciphered login is in the unit"
grep -qF -- "$login" "$racine/etc/morvane/services/SVCWEBZV80Service.login" || echouer "the credential file"

if ! command -v systemd-analyze >/dev/null 2>&1; then
  echo "SKIPPED: systemd-analyze is not installed here: the unit was not verified"
  exit 77
fi
if ! systemd-analyze verify "$unite" >"$tmp/verify.txt" 2>&1 || [ -s "$tmp/verify.txt" ]; then
  echouer "systemd-analyze verify: $(cat "$tmp/verify.txt")"
fi
echo "1 passed, 0 failed"
