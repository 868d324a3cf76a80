#!/usr/bin/env bash
# Installs the Debian packages the build, the tests, the benchmarks and the
# fuzz targets (clang with its libFuzzer runtime, llvm-symbolizer for the
# reports) need.
set -euo pipefail
pkgs=(build-essential cmake ninja-build pkg-config ccache
      zlib1g-dev libjpeg62-turbo-dev libssl-dev libpugixml-dev libicu-dev libboost1.81-dev libmimalloc-dev
      libfreetype-dev libfontconfig-dev libpng-dev fonts-liberation2 fonts-dejavu-core
      googletest libgtest-dev libgmock-dev libbenchmark-dev
      clang libclang-rt-14-dev llvm
      python3 curl libxml2-utils python3-zeep php-cli php-soap wrk nginx-light strace)
missing=()
for p in "${pkgs[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
  SUDO=""; [ "$(id -u)" -ne 0 ] && SUDO=sudo
  $SUDO apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $SUDO apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi
