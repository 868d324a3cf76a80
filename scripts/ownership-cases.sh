#!/usr/bin/env bash
# The check's own cases (the CTest ownership.ListesLibereesRefusees): run on
# scripts/fixtures/ownership, scripts/ownership.sh must fail and report
# exactly the lines marked "REFUSÉ:" there, no other.
set -euo pipefail
cd "$(dirname "$0")/.."
cas=scripts/fixtures/ownership
if sortie=$(bash scripts/ownership.sh "$cas" 2>&1); then
  echo "ownership-cases: the check passed over its refused cases" >&2
  exit 1
fi
attendues=$(grep -rn 'REFUSÉ:' "$cas" | cut -d: -f1,2 | sort)
signalees=$(echo "$sortie" | grep -E '^[^ ]+:[0-9]+:' | cut -d: -f1,2 | sort)
if [ "$attendues" != "$signalees" ]; then
  echo "ownership-cases: the lines reported differ from the lines marked REFUSÉ:" >&2
  diff <(echo "$attendues") <(echo "$signalees") >&2 || true
  exit 1
fi
echo "ownership-cases: the $(echo "$attendues" | wc -l) refused cases are reported, and nothing else"
