# Sourced by the program's end-to-end tests: a private home with every
# per-user and machine-wide folder of the program inside it, removed on exit.
tmp=$(mktemp -d)
cleanup_hooks=()
trap 'for h in "${cleanup_hooks[@]}"; do eval "$h"; done; rm -rf "$tmp"' EXIT
export HOME="$tmp" XDG_CONFIG_HOME="$tmp/config" XDG_DATA_HOME="$tmp/data" XDG_RUNTIME_DIR="$tmp/run" \
       ZV_REGISTRE_MACHINE="$tmp/machine"
mkdir -p "$XDG_RUNTIME_DIR"
