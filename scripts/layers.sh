#!/usr/bin/env bash
# Checks the layering: a layer's sources include only headers of their own
# layer or of the layers below it, in the order of the layer list of the top
# CMakeLists.txt (lowest first). Prints each include that reaches upward and
# fails when there is one; no exception is listed.
set -euo pipefail
cd "$(dirname "$0")/.."
mapfile -t layers < <(bash scripts/layer-list.sh)
if [ "${#layers[@]}" -lt 2 ]; then
  echo "layers: no layer list found in CMakeLists.txt" >&2
  exit 1
fi
declare -A rank
for i in "${!layers[@]}"; do rank[${layers[$i]}]=$i; done

bad=0
for layer in "${layers[@]}"; do
  [ -d "$layer" ] || continue
  while IFS= read -r hit; do
    file=${hit%%:*}
    rest=${hit#*:}
    line=${rest%%:*}
    target=$(sed -E 's/^[^"]*#include "([a-z]+)\/.*$/\1/' <<<"${rest#*:}")
    [ -n "${rank[$target]:-}" ] || continue
    if [ "${rank[$target]}" -gt "${rank[$layer]}" ]; then
      echo "$file:$line: $layer includes $target, a higher layer"
      bad=1
    fi
  done < <(grep -rnE '^[[:space:]]*#[[:space:]]*include "[a-z]+/' --include='*.h' --include='*.cpp' "$layer" || true)
done
if [ "$bad" -ne 0 ]; then
  echo "layers: includes reach upward (order: ${layers[*]})" >&2
  exit 1
fi
echo "layers: ${#layers[@]} layers, no include reaches upward"
