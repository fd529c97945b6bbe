#!/usr/bin/env bash
# Builds the program with every test and runs them in a Debian 13 root (Qt 6.8, GCC 14) made
# from Debian's packages, so that a newer Qt or compiler that breaks the program fails CI while
# the host stays on Debian 12 (./test.sh); then walks its accessibility tree and runs the screen
# reader's path there too, with Debian 13's at-spi2 and Orca. Runs as root.
#
# The root is kept in SARVINT_DEBIAN13_CACHE (default /var/cache/sarvint-debian13) and reused
# while complete and younger than SARVINT_DEBIAN13_MAX_AGE_DAYS (default 7), so that Debian's
# point releases still reach it; otherwise mmdebstrap makes it anew from the Debian archive that
# the machine's own apt configuration names (or SARVINT_DEBIAN_MIRROR, a mirror's address that
# holds debian/ and debian-security/). The build folder is build-debian13.
set -euo pipefail
cd "$(dirname "$0")/.."

cache=${SARVINT_DEBIAN13_CACHE:-/var/cache/sarvint-debian13}
max_age_days=${SARVINT_DEBIAN13_MAX_AGE_DAYS:-7}
root=$cache/root
complete=$root/.sarvint-root-complete
build=$PWD/build-debian13

[ "$(id -u)" -eq 0 ] || { echo "$0: needs root (mmdebstrap, chroot, mounts)" >&2; exit 1; }
scripts/install-packages.sh tests debian13
mkdir -p "$cache" "$build"

# The addresses of Debian's archive and its security archive, as the machine's apt has them
# (one-line and deb822 files alike), unless a mirror is given.
apt_addresses() {
  {
    for file in /etc/apt/sources.list /etc/apt/sources.list.d/*.list; do
      [ -f "$file" ] && sed -n 's/#.*//; s/^deb[[:space:]]\+\(\[[^]]*\][[:space:]]\+\)\?\([^[:space:]]\+\).*/\2/p' "$file"
    done
    for file in /etc/apt/sources.list.d/*.sources; do
      [ -f "$file" ] || continue
      # A comment line is no paragraph break.
      sed '/^[[:space:]]*#/d; s/#.*//' "$file" | awk 'BEGIN { RS = ""; FS = "\n" }
        { types = uris = ""
          for (i = 1; i <= NF; i++) {
            if ($i ~ /^Types:/) types = substr($i, 7)
            else if ($i ~ /^URIs:/) uris = substr($i, 6) }
          if (types !~ /(^| )deb( |$)/) next
          n = split(uris, u, " "); for (j = 1; j <= n; j++) print u[j] }'
    done
  } | sed 's|/*$||'
}
if [ -n "${SARVINT_DEBIAN_MIRROR:-}" ]; then
  archive=${SARVINT_DEBIAN_MIRROR%/}/debian security=${SARVINT_DEBIAN_MIRROR%/}/debian-security
else
  archive=$(apt_addresses | grep -m1 '/debian$' || true)
  security=$(apt_addresses | grep -m1 '/debian-security$' || true)
  [ -n "$archive" ] || { echo "$0: no Debian archive in the apt configuration; set SARVINT_DEBIAN_MIRROR" >&2; exit 1; }
  security=${security:-${archive%/debian}/debian-security}
fi

# One run makes or replaces the root; the others wait, then share it.
exec 9>"$cache/lock"
flock 9
if [ ! -e "$complete" ] || [ -n "$(find "$complete" -mmin +"$((max_age_days * 24 * 60))")" ]; then
  # Made beside the old one and swapped in only when complete. Mounts made meanwhile live in a
  # namespace of their own, so nothing is left mounted in a half-made root to be deleted.
  rm -rf --one-file-system "$root.new" "$root.old"
  trap 'rm -rf --one-file-system "$root.new"' EXIT
  unshare --mount --propagation private \
    mmdebstrap --variant=apt --include="$(scripts/install-packages.sh --list tests speech | paste -sd,)" \
    trixie "$root.new" "deb $archive trixie main" "deb $archive trixie-updates main" \
    "deb $security trixie-security main"
  date -u +%Y%m%dT%H%M%SZ >"$root.new/.sarvint-root-complete"
  [ ! -e "$root" ] || mv "$root" "$root.old"
  mv "$root.new" "$root"
  trap - EXIT
  rm -rf --one-file-system "$root.old"
fi
flock -s 9
# A build made in an older root starts afresh: nothing of it is taken over.
if ! cmp -s "$complete" "$build/.sarvint-root-complete"; then
  rm -rf "$build"
  mkdir -p "$build"
  cp "$complete" "$build/.sarvint-root-complete"
fi

# The source read-only at /src, the build at /build, and what Qt's offscreen tests, Xvfb, the
# session buses and Orca need (/proc, /dev with a shared memory and terminals of its own, an empty
# /tmp and /run), in mount, process and IPC namespaces of their own: every process of the run ends
# with the namespace's first one, which ends with the run, on a signal, or when unshare is killed;
# the mounts go with them, and nothing of them is seen outside. The X servers and buses of the
# screen reader's runs live in network namespaces of their own too, apart from the displays of
# the host.
# shellcheck disable=SC2016 # expanded by the inner shell
unshare --mount --propagation private --pid --fork --kill-child --ipc bash -euo pipefail -c '
  root=$1 source=$2 build=$3
  mkdir -p "$root/src" "$root/build"
  mount --bind "$source" "$root/src"
  mount -o remount,bind,ro "$root/src"
  mount --bind "$build" "$root/build"
  mount -t proc proc "$root/proc"
  mount --rbind /dev "$root/dev"
  mount -t tmpfs -o mode=1777 tmpfs "$root/dev/shm"
  mount -t devpts -o newinstance,ptmxmode=0666,mode=0620 devpts "$root/dev/pts"
  mount --bind "$root/dev/pts/ptmx" "$root/dev/ptmx"
  mount -t tmpfs tmpfs "$root/tmp"
  mount -t tmpfs -o mode=0755 tmpfs "$root/run"
  cp /etc/resolv.conf "$root/etc/resolv.conf"
  chroot "$root" /usr/bin/env -i PATH=/usr/sbin:/usr/bin:/sbin:/bin HOME=/root LANG=C.UTF-8 \
    QT_QPA_PLATFORM=offscreen bash -euo pipefail -c "
      cd /src
      # The lists of the host apply here too; a package added to them since the root was made
      # is installed now.
      scripts/install-packages.sh tests speech
      jobs=\$(nproc)
      cmake -S /src -B /build -DCMAKE_BUILD_TYPE=RelWithDebInfo -DSARVINT_WERROR=ON \
        -DSARVINT_BUILD_TESTS=ON -DSARVINT_BUILD_BENCHMARKS=ON -DSARVINT_BUILD_TOOLS=ON
      cmake --build /build -j\$jobs
      scripts/run-ctest.sh /build -j\$jobs
      # The accessibility tree through the bridge of Qt 6.8, and what the Orca of Debian 13
      # says (its debug log kept in the build folder).
      unshare --net tests/atspi/run-walk.sh /build/app/sarvint always
      unshare --net tests/atspi/run-walk.sh /build/app/sarvint reader
      # Orca 48 now and then lets the speech of a step go when its queue lags (the log of the
      # first run is kept); a second run must pass whole, so a fault that repeats still fails.
      unshare --net tests/atspi/run-speech.sh /build/app/sarvint /build/orca-debug.log || {
        mv -f /build/orca-debug.log /build/orca-debug-first.log || true
        echo \"Orca path failed once (log: build-debian13/orca-debug-first.log); running it once more\"
        unshare --net tests/atspi/run-speech.sh /build/app/sarvint /build/orca-debug.log
      }" &
  trap "exit 129" HUP
  trap "exit 130" INT
  trap "exit 143" TERM
  wait $!
' debian13 "$root" "$PWD" "$build"
