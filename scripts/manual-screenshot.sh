#!/usr/bin/env bash
# Renders the start of the manual in headless Chromium (Debian's chromium package, needed only
# here) into docs/screenshots/manual.png. Argument: the build folder (the copy beside the program
# has its pictures).
set -euo pipefail
cd "$(dirname "$0")/.."
build="${1:-build}"
manual="$(find "$build" -name sarvint-manual.html -path '*app*' | head -n 1)"
[ -n "$manual" ] || { echo "no manual in $build: build first" >&2; exit 1; }
profile="$(mktemp -d)"
trap 'rm -rf "$profile"' EXIT
chromium --headless --no-sandbox --disable-gpu --hide-scrollbars --user-data-dir="$profile" \
  --window-size=1000,1300 --screenshot="$PWD/docs/screenshots/manual.png" "file://$(realpath "$manual")" 2>/dev/null
echo "docs/screenshots/manual.png"
