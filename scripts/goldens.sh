#!/usr/bin/env bash
# Draws the toolkit's golden pictures again (ui/testdata/golden: the
# block-glyph golden, the FreeType golden and its sidecar of the font
# file's SHA-256 and FreeType's version), and those of the web service's
# settings frame (webservice/testdata/golden, with their own sidecar), and
# lists what changed, to be looked at before it is committed.
#
#   scripts/goldens.sh            the goldens
#   scripts/goldens.sh --tout     also the toolkit's pictures and cursors
#                                 (resources/ui) and the image readers'
#                                 fuzz seeds (platform/testdata/fuzz)
#
# Builds in ZV_GOLDENS_BUILD_DIR (build/rt by default, configured as
# scripts/run.sh does when it does not exist).
set -euo pipefail
cd "$(dirname "$0")/.."
build=${ZV_GOLDENS_BUILD_DIR:-build/rt}
if [ ! -f "$build/build.ninja" ]; then
  launcher=()
  command -v ccache >/dev/null && launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache -DCMAKE_C_COMPILER_LAUNCHER=ccache)
  cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DZV_PCH=ON "${launcher[@]}" >/dev/null
fi
cmake --build "$build" --parallel 3 --target zv_ui_tests zv_platform_tests zv_webservice_tests >/dev/null
export ZV_SOURCE_DIR=$PWD
ZV_ECRIRE_GOLDENS=1 "$build/ui/zv_ui_tests" --gtest_filter='Goldens.*' --gtest_brief=1
ZV_ECRIRE_GOLDENS=1 "$build/webservice/zv_webservice_tests" --gtest_filter='Goldens.*' --gtest_brief=1
folders=(ui/testdata/golden webservice/testdata/golden)
if [ "${1:-}" = "--tout" ]; then
  ZV_ECRIRE_RESSOURCES=1 "$build/ui/zv_ui_tests" --gtest_filter='Ressources.*' --gtest_brief=1
  ZV_ECRIRE_GRAINES=1 "$build/platform/zv_platform_tests" --gtest_filter='Images.*' --gtest_brief=1
  folders+=(resources/ui platform/testdata/fuzz)
fi
echo "changed (look at them before committing):"
git status --short -- "${folders[@]}"
