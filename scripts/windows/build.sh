#!/usr/bin/env bash
# Makes the Windows installer from Debian's packages alone: the toolchain and Qt for Windows
# (scripts/windows/toolchain.sh, reused from its work folder), the program cross-built with
# warnings as errors, every test run under Wine offscreen (with the Windows locale the test's
# environment gives, then once more with a Russian one), then CPack's 64-bit NSIS installer
# sarvint-<version>-win64.exe and a portable .zip of the same folder, with the symbols stripped
# from them in sarvint-<version>-win64-symbols.zip.
#
#   scripts/windows/build.sh            everything, the tests too
#   scripts/windows/build.sh --no-tests the installer only
#
# SARVINT_WINDOWS_CACHE: the toolchain's work folder (default /var/cache/sarvint-windows);
# SARVINT_WINDOWS_BUILD: the build folder (default build-windows in the repository).
set -euo pipefail
cd "$(dirname "$0")/../.."

tests=ON
case "${1:-}" in
  --no-tests) tests=OFF ;;
  "") ;;
  *) echo "usage: $0 [--no-tests]" >&2; exit 2 ;;
esac
export SARVINT_WINDOWS_CACHE=${SARVINT_WINDOWS_CACHE:-/var/cache/sarvint-windows}
cache=$SARVINT_WINDOWS_CACHE
build=${SARVINT_WINDOWS_BUILD:-$PWD/build-windows}
host=$build-host
jobs=$(( $(nproc) < 6 ? $(nproc) : 6 ))
started=$SECONDS
step() { printf '\n== %s (%s, %d s since the start)\n' "$1" "$(date +%T)" $((SECONDS - started)); }

step "toolchain"
scripts/windows/toolchain.sh

# The pictures are rendered at build time by Qt SVG, which the Windows build has not: the
# renderer is built for this machine.
step "picture renderer for this machine"
mkdir -p "$host" "$build"
cmake -S . -B "$host" -G Ninja -DCMAKE_BUILD_TYPE=Release -DSARVINT_BUILD_TESTS=OFF > "$host/configure.log"
cmake --build "$host" -j"$jobs" --target sarvint_picture_renderer > "$host/build.log"

step "configure for Windows"
cmake -S . -B "$build" -G Ninja \
  -DCMAKE_TOOLCHAIN_FILE="$cache/qt/lib/cmake/Qt6/qt.toolchain.cmake" \
  -DQT_CHAINLOAD_TOOLCHAIN_FILE="$PWD/scripts/windows/mingw64.cmake" \
  -DJPEG_INCLUDE_DIR="$cache/jpeg/include" -DJPEG_LIBRARY="$cache/jpeg/lib/libjpeg.a" \
  -DJPEG_LIBRARY_RELEASE="$cache/jpeg/lib/libjpeg.a" \
  -DCMAKE_BUILD_TYPE=Release -DSARVINT_WERROR=ON -DSARVINT_BUILD_TESTS=$tests \
  -DCMAKE_CXX_FLAGS_RELEASE="-O3 -DNDEBUG -g1" \
  -DSARVINT_HOST_PICTURE_RENDERER="$host/resources/sarvint_picture_renderer" \
  -DCMAKE_CROSSCOMPILING_EMULATOR="$PWD/scripts/windows/wine-run.sh;$cache" > "$build/configure.log"

step "build"
cmake --build "$build" -j"$jobs"

if [ "$tests" = ON ]; then
  step "tests under Wine"
  # Wine's timing is not Windows': a test that fails is run once more, and what failed the first
  # time is still printed (scripts/run-ctest.sh); a test that fails twice fails the build.
  scripts/run-ctest.sh "$build" -j"$jobs" --repeat until-pass:2
  # Once more on a Russian Windows: a prefix of the build's own with a real Russian locale (its
  # decimal comma), compiled for these runs alone.
  step "tests under Wine, Russian locale"
  SARVINT_WINEPREFIX=$build/wine-tests-ru SARVINT_WINE_LOCALE=ru_RU.UTF-8 \
    scripts/run-ctest.sh "$build" -j"$jobs" --repeat until-pass:2
fi

step "installer and zip"
rm -rf "$build/symbols"
(cd "$build" && cpack -G "NSIS64;ZIP")
# What was stripped from the installed files (line tables of the program's own code, the symbols of
# every library), for reading a crash report against: beside the installer, never installed.
name=$(basename "$build"/sarvint-*-win64.exe .exe)
rm -f "$build/$name-symbols.zip"
(cd "$build/symbols" && zip -qr "../$name-symbols.zip" .)
step "done"
ls -l "$build"/sarvint-*-win64.exe "$build"/sarvint-*-win64.zip "$build/$name-symbols.zip"
