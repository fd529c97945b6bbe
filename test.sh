#!/usr/bin/env bash
# Builds the program with every test and runs them offscreen.
set -euo pipefail
cd "$(dirname "$0")"
scripts/install-packages.sh
export QT_QPA_PLATFORM=offscreen

cmake -S . -B build-test -DCMAKE_BUILD_TYPE=Debug -DSARVINT_WERROR=ON -DSARVINT_BUILD_TESTS=ON
cmake --build build-test -j"$(nproc)"
ctest --test-dir build-test --output-on-failure -j"$(nproc)"
