#!/usr/bin/env bash
# Builds the program with every test and runs them offscreen: once as built for use, once
# under AddressSanitizer and UndefinedBehaviorSanitizer.
set -euo pipefail
cd "$(dirname "$0")"
scripts/install-packages.sh tests
export QT_QPA_PLATFORM=offscreen
jobs=$(nproc)

cmake -S . -B build-test -DCMAKE_BUILD_TYPE=RelWithDebInfo -DSARVINT_WERROR=ON -DSARVINT_BUILD_TESTS=ON \
  -DSARVINT_BUILD_BENCHMARKS=ON -DSARVINT_BUILD_TOOLS=ON
cmake --build build-test -j"$jobs"
scripts/run-ctest.sh build-test -j"$jobs"
# A screen reader's view: the program on an accessibility bus, walked over AT-SPI.
tests/atspi/run-walk.sh build-test/app/sarvint always
tests/atspi/run-walk.sh build-test/app/sarvint reader
# The window's frame on a small screen, under a real window manager.
tests/x11/frame-on-screen.sh build-test/app/sarvint

cmake -S . -B build-sanitize -DCMAKE_BUILD_TYPE=Debug -DSARVINT_WERROR=ON -DSARVINT_BUILD_TESTS=ON \
  -DSARVINT_SANITIZE=ON
cmake --build build-sanitize -j"$jobs"
export ASAN_OPTIONS="detect_leaks=1:abort_on_error=1:strict_string_checks=1:detect_stack_use_after_return=1"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"
scripts/run-ctest.sh build-sanitize -j"$jobs"
