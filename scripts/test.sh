#!/usr/bin/env bash
# Builds the tests and runs them all (a warning fails the build).
#   scripts/test.sh          with AddressSanitizer and UndefinedBehaviorSanitizer (Debug, build/ci;
#                            each layer a shared library, which keeps the build to a third of its size)
#   scripts/test.sh release  as users build the program (scripts/run.sh: Release with precompiled
#                            headers, no sanitizer; build/release-tests), so that what users build
#                            is what is tested
set -euo pipefail
cd "$(dirname "$0")/.."
mode=${1:-sanitize}
case $mode in
  sanitize) build=${ZV_BUILD_DIR:-build/ci}; config=(-DCMAKE_BUILD_TYPE=Debug -DZV_SANITIZE=ON -DZV_SHARED=ON) ;;
  release) build=${ZV_BUILD_DIR:-build/release-tests}; config=(-DCMAKE_BUILD_TYPE=Release -DZV_SANITIZE=OFF -DZV_SHARED=OFF -DZV_PCH=ON) ;;
  *) echo "usage: $0 [sanitize|release]" >&2; exit 2 ;;
esac
launcher=()
command -v ccache >/dev/null && launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache -DCMAKE_C_COMPILER_LAUNCHER=ccache)
cmake -S . -B "$build" -G Ninja "${config[@]}" -DZV_WERROR=ON "${launcher[@]}" >/dev/null
cmake --build "$build" --parallel "$(nproc)"
export ASAN_OPTIONS=detect_leaks=1:abort_on_error=0:halt_on_error=1
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
ctest --test-dir "$build" --output-on-failure --parallel "$(nproc)" --timeout 300
