#!/usr/bin/env bash
# Sets up and runs the web-service application on its embedded default.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/deps.sh
build=${ZV_BUILD_DIR:-build/release}
cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DZV_TESTS=OFF >/dev/null
cmake --build "$build" --parallel "$(nproc)" --target zvservicesweb
exec "$build/programs/zvservicesweb" --demo "$@"
