#!/usr/bin/env bash
# Builds the programs in Release, as scripts/run.sh does, and installs them
# with their data under the prefix (/usr/local unless PREFIX says otherwise):
# PREFIX/bin/zvservicesweb, PREFIX/bin/zvserveur, PREFIX/bin/zvgenerateur and
# PREFIX/share/morvane/. DESTDIR stages the files under another root (a
# package being made); the build folder is ZV_BUILD_DIR (build/release).
set -euo pipefail
cd "$(dirname "$0")/.."
[ "${ZV_SANS_DEPENDANCES:-}" = 1 ] || bash scripts/deps.sh
build=${ZV_BUILD_DIR:-build/release}
prefix=${PREFIX:-/usr/local}
cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DZV_TESTS=OFF -DCMAKE_INSTALL_PREFIX="$prefix" >/dev/null
cmake --build "$build" --parallel "$(nproc)" --target zvservicesweb zvserveur zvgenerateur
cmake --install "$build"
echo "Installé sous ${DESTDIR:-}$prefix : bin/zvservicesweb, bin/zvserveur, bin/zvgenerateur, share/morvane/"
