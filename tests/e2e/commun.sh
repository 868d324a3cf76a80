# Sourced by the end-to-end scripts of the programs, after test_env.sh: the
# processes they start (killed on exit), the failure that shows every
# "*.txt" output of the test folder, and the wait for a line.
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
