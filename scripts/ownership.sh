#!/usr/bin/env bash
# Checks the ownership of the objects of the model in every source file:
# - no member or global (F…, G…) is freed by hand with Liberer or
#   LibererEtVider: an owning member or global is a TPossede (or a counted
#   TRef), which frees it, an exception included;
# - no loop frees the elements of a member's or global's list (Liberer,
#   LibererEtVider or delete in its body, on any line of it): an owning list
#   is a list of TPossede, emptied with ViderDansLOrdre or ViderALEnvers
#   where the order matters (scripts/ownership-loops.pl).
# TPossede itself is the one place that frees its pointer; no other exception
# is listed. The other half, no `new` or `delete` of an object of the model
# (a std::unique_ptr's included), is refused by the compiler (the
# TObject.*NeCompilePas tests). Prints each hand-freed member or list and
# fails when there is one.
#
#   scripts/ownership.sh            every layer of the top CMakeLists.txt
#   scripts/ownership.sh DIR|FILE…  those only (the check's own cases:
#                                   scripts/fixtures/ownership)
set -euo pipefail
cd "$(dirname "$0")/.."
if [ "$#" -gt 0 ]; then
  dirs=("$@")
else
  mapfile -t layers < <(bash scripts/layer-list.sh)
  dirs=()
  for layer in "${layers[@]}"; do [ -d "$layer" ] && dirs+=("$layer"); done
  if [ "${#dirs[@]}" -lt 2 ]; then
    echo "ownership: no source folder found" >&2
    exit 1
  fi
fi

membres=$(grep -rnE '\b(Liberer|LibererEtVider)\((::)?[FG][A-Za-z0-9_]*\)' --include='*.h' --include='*.cpp' \
  "${dirs[@]}" | grep -v '^foundation/object/Possede\.h:' || true)
mapfile -t fichiers < <(find "${dirs[@]}" -type f \( -name '*.h' -o -name '*.cpp' \) | sort)
boucles=""
if [ "${#fichiers[@]}" -gt 0 ]; then
  boucles=$(perl scripts/ownership-loops.pl "${fichiers[@]}")
fi

nombre=0
if [ -n "$membres" ]; then
  echo "$membres" | sed 's/$/  <- a member or global freed by hand: hold it in a TPossede/'
  nombre=$((nombre + $(echo "$membres" | wc -l)))
fi
if [ -n "$boucles" ]; then
  echo "$boucles" | sed 's/$/  <- the elements of a list freed by hand: make it a list of TPossede/'
  nombre=$((nombre + $(echo "$boucles" | wc -l)))
fi
if [ "$nombre" -gt 0 ]; then
  echo "ownership: $nombre freed by hand" >&2
  exit 1
fi
echo "ownership: no member, global or list of the model is freed by hand (${dirs[*]})"
