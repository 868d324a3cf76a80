#!/usr/bin/env bash
# Builds the tests and runs them all (a warning fails the build).
#   scripts/test.sh          with AddressSanitizer and UndefinedBehaviorSanitizer (Debug, build/ci;
#                            each layer a shared library, which keeps the build to a third of its size)
#   scripts/test.sh release  as users build the program (scripts/run.sh: Release with precompiled
#                            headers, no sanitizer; build/release-tests), so that what users build
#                            is what is tested
#   scripts/test.sh tsan     with ThreadSanitizer (build/tsan): only the executables of the base
#                            load's tests, and only those tests, whose code runs threads beside the
#                            main one: our data server's stream and its blocks, the client's transfer
#                            and read of a whole base, a transfer or a read cut short
set -euo pipefail
cd "$(dirname "$0")/.."
mode=${1:-sanitize}
targets=()
tests=()
case $mode in
  sanitize) build=${ZV_BUILD_DIR:-build/ci}; config=(-DCMAKE_BUILD_TYPE=Debug -DZV_SANITIZE=ON -DZV_SHARED=ON) ;;
  release) build=${ZV_BUILD_DIR:-build/release-tests}; config=(-DCMAKE_BUILD_TYPE=Release -DZV_SANITIZE=OFF -DZV_SHARED=OFF -DZV_PCH=ON) ;;
  tsan)
    build=${ZV_BUILD_DIR:-build/tsan}
    config=(-DCMAKE_BUILD_TYPE=RelWithDebInfo -DZV_SANITIZE=OFF -DZV_TSAN=ON -DZV_SHARED=ON)
    targets=(--target zv_platform_tests zv_net_tests zv_peers_tests)
    tests=(-R '^(ProcessResources|NetBase|ComposantClientServeur|FluxComprimeParMorceaux|ServeurDonnees|ServeurDemonstration)\.')
    ;;
  *) echo "usage: $0 [sanitize|release|tsan]" >&2; exit 2 ;;
esac
launcher=()
command -v ccache >/dev/null && launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache -DCMAKE_C_COMPILER_LAUNCHER=ccache)
cmake -S . -B "$build" -G Ninja "${config[@]}" -DZV_WERROR=ON "${launcher[@]}" >/dev/null
cmake --build "$build" --parallel "$(nproc)" "${targets[@]}"
export ASAN_OPTIONS=detect_leaks=1:abort_on_error=0:halt_on_error=1
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
export TSAN_OPTIONS=halt_on_error=1:second_deadlock_stack=1
ctest --test-dir "$build" --output-on-failure --parallel "$(nproc)" --timeout 300 "${tests[@]}"
