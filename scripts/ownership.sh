#!/usr/bin/env bash
# Checks the ownership of the objects of the model in every source file:
# no member or global (F…, G…) is freed by hand with Liberer or
# LibererEtVider: an owning member or global is a TPossede (or a counted
# TRef), which frees it, an exception included. TPossede itself is the one
# place that frees its pointer; no other exception is listed. The other half,
# no `new` of a class of the model, is refused by the compiler (the
# TObject.*NeCompilePas tests). Prints each hand-freed member and fails when
# there is one.
set -euo pipefail
cd "$(dirname "$0")/.."
mapfile -t layers < <(bash scripts/layer-list.sh)
dirs=()
for layer in "${layers[@]}"; do [ -d "$layer" ] && dirs+=("$layer"); done
if [ "${#dirs[@]}" -lt 2 ]; then
  echo "ownership: no source folder found" >&2
  exit 1
fi

hits=$(grep -rnE '\b(Liberer|LibererEtVider)\((::)?[FG][A-Za-z0-9_]*\)' --include='*.h' --include='*.cpp' \
  "${dirs[@]}" | grep -v '^foundation/object/Possede\.h:' || true)
if [ -n "$hits" ]; then
  echo "$hits" | sed 's/$/  <- a member or global freed by hand: hold it in a TPossede/'
  echo "ownership: $(echo "$hits" | wc -l) member(s) or global(s) freed by hand" >&2
  exit 1
fi
echo "ownership: no member or global of the model is freed by hand (${dirs[*]})"
