#!/usr/bin/env bash
# Start-up against its floor, under a real X server (Xvfb): the program up to its main window's
# first painted frame, and a window of the same size with one label built by a program that links
# Qt Widgets alone (bench/startup_probe.cpp, built twice). Prints, for each, the
# instructions of the main process (callgrind), the peak resident memory and the median wall
# time of alternating runs, then the ratios program / floor.
# Usage: scripts/startup-probe.sh [BUILD_FOLDER] [RUNS]   (default: build-release, 20 runs)
# Needs valgrind and time (Debian packages), beside the ones scripts/install-packages.sh installs.
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build-release}
runs=${2:-20}
if [ ! -x "$build/bench/sarvint_startup_probe" ] || [ ! -x "$build/bench/sarvint_startup_floor" ]; then
  cmake -S . -B "$build" -DCMAKE_BUILD_TYPE=Release -DSARVINT_BUILD_TESTS=OFF -DSARVINT_BUILD_BENCHMARKS=ON >/dev/null
  cmake --build "$build" -j"$(nproc)" --target sarvint_startup_probe sarvint_startup_floor >/dev/null
fi
for tool in valgrind /usr/bin/time xvfb-run; do
  command -v "$tool" >/dev/null || { echo "missing $tool: sudo apt-get install valgrind time xvfb" >&2; exit 1; }
done
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
program=$(realpath "$build/bench/sarvint_startup_probe")
floor=$(realpath "$build/bench/sarvint_startup_floor")

cat >"$work/measure.sh" <<'INNER'
set -euo pipefail
program=$1 floor=$2 runs=$3 work=$4
export QT_QPA_PLATFORM=xcb
# A session folder of its own, as a desktop session has, so that Qt has nothing to warn about.
export XDG_RUNTIME_DIR=$work/runtime
mkdir -m 700 -p "$XDG_RUNTIME_DIR"
# Instructions: the main process and its threads; a child forked by a library is left out.
for mode in program floor; do
  valgrind --tool=callgrind --child-silent-after-fork=yes --callgrind-out-file="$work/callgrind.$mode" \
    "${!mode}" 2>"$work/valgrind.$mode" >/dev/null
  sed -n 's/.*Collected : \([0-9]*\).*/\1/p' "$work/valgrind.$mode" >"$work/instructions.$mode"
done
# Wall time and peak memory, alternating, so that a busy moment of the machine hits both alike.
"$program" >/dev/null 2>&1; "$floor" >/dev/null 2>&1 # warm the file cache
for ((i = 0; i < runs; i++)); do
  for mode in program floor; do
    start=$EPOCHREALTIME
    /usr/bin/time -f %M -o "$work/rss" "${!mode}" >/dev/null 2>&1
    end=$EPOCHREALTIME
    echo "$start $end" | awk '{ printf "%.6f\n", $2 - $1 }' >>"$work/wall.$mode"
    cat "$work/rss" >>"$work/rss.$mode"
  done
done
INNER
xvfb-run -a -s "-screen 0 1280x1024x24" bash "$work/measure.sh" "$program" "$floor" "$runs" "$work"

median() { sort -g "$1" | awk '{ v[NR] = $1 } END { print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'; }
for mode in program floor; do
  declare "ins_$mode=$(cat "$work/instructions.$mode")"
  declare "rss_$mode=$(median "$work/rss.$mode")"
  declare "wall_$mode=$(median "$work/wall.$mode")"
done
awk -v ip="$ins_program" -v if_="$ins_floor" -v rp="$rss_program" -v rf="$rss_floor" \
    -v wp="$wall_program" -v wf="$wall_floor" -v runs="$runs" 'BEGIN {
  printf "%-28s %14s %16s %18s\n", "", "instructions", "peak memory", "wall, median of " runs
  printf "%-28s %12.1f M %12.1f MiB %16.3f s\n", "program", ip / 1e6, rp / 1024, wp
  printf "%-28s %12.1f M %12.1f MiB %16.3f s\n", "floor (one-label window)", if_ / 1e6, rf / 1024, wf
  printf "%-28s %14.3f %16.3f %18.2f\n", "ratio", ip / if_, rp / rf, wp / wf
}'
