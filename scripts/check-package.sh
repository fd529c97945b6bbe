#!/usr/bin/env bash
# Builds the program for use, packs the .deb and has lintian check it: any error or warning fails.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-packages.sh
build=${1:-build-package}
cmake -S . -B "$build" -DCMAKE_BUILD_TYPE=Release -DSARVINT_BUILD_TESTS=OFF
cmake --build "$build" -j"$(nproc)"
rm -f "$build"/sarvint_*.deb
(cd "$build" && cpack -G DEB)
lintian --info --display-experimental --pedantic --fail-on error,warning "$build"/sarvint_*.deb
echo "lintian: no errors, no warnings"
