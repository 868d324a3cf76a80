#!/usr/bin/env bash
# Prints the layers of the top CMakeLists.txt's layer list, lowest first, one
# a line (the order scripts/layers.sh and scripts/ownership.sh check against).
set -euo pipefail
cd "$(dirname "$0")/.."
sed -n '/^foreach(layer /,/)/p' CMakeLists.txt |
  tr ' \n' '\n\n' | sed -e 's/^foreach(layer//' -e 's/)$//' | grep -E '^[a-z]+$'
