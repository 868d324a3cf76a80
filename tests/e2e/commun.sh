# Sourced by the end-to-end scripts of the programs, after test_env.sh: the
# processes they start (killed on exit), the failure that shows every
# "*.txt" output of the test folder, the wait for a line, and the command of
# a SOAP client (e2e.sh sources it for that alone).
pids=()
cleanup_hooks+=('for p in "${pids[@]}"; do kill -KILL "$p" 2>/dev/null; done')
echouer() {
  echo "FAILED: $*"
  for f in "$tmp"/*.txt; do [ -f "$f" ] && { echo "--- $f"; cat "$f"; }; done
  exit 1
}
# Waits ($3 seconds at most, 90 by default: a program generates and loads
# the demonstration school first, slowly under the sanitizers) until the file holds a line
# matching the pattern.
attendre_ligne() {
  local fin=$((SECONDS + ${3:-90}))
  while [ $SECONDS -lt $fin ]; do
    grep -q -- "$2" "$1" 2>/dev/null && return 0
    sleep 0.1
  done
  return 1
}
# The SOAP client program $1 (zeep: python3-zeep, under the first python3
# that has it; php: PHP's SoapClient) running the script $2_$1 of this
# folder, in the array `commande`; a client that is not installed exits 77
# (the test is skipped) with the package to install.
commande_client() {
  local ici
  ici=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
  case "$1" in
    zeep)
      local p python=""
      for p in /usr/bin/python3 python3; do
        if command -v "$p" >/dev/null && "$p" -c 'import zeep' 2>/dev/null; then python=$p; break; fi
      done
      if [ -z "$python" ]; then
        echo "SKIPPED: python3-zeep is not installed (apt-get install python3-zeep)"
        exit 77
      fi
      commande=("$python" "$ici/$2_zeep.py")
      ;;
    php)
      if ! command -v php >/dev/null || ! php -r 'exit(class_exists("SoapClient") ? 0 : 1);'; then
        echo "SKIPPED: PHP's SoapClient is not installed (apt-get install php-cli php-soap)"
        exit 77
      fi
      commande=(php "$ici/$2_php.php")
      ;;
    *)
      echo "unknown client $1" >&2
      exit 2
      ;;
  esac
}
