#!/usr/bin/env bash
# Runs a program of the Windows build under Wine, the way CTest runs a test program (it is the
# build's CMAKE_CROSSCOMPILING_EMULATOR): scripts/windows/wine-run.sh CACHE PROGRAM [ARGUMENTS...]
# CACHE is the Windows work folder of scripts/windows/toolchain.sh (Qt for Windows in qt/).
#
# Wine hands a Windows process none of the Unix QT_* variables but passes WINEQT_X as QT_X, so
# each QT_* variable is handed on that way; the DLLs come from Qt's bin folder and the compiler's
# runtime through WINEPATH. Qt Test without a console writes to the debugger channel unless told
# otherwise, and the offscreen platform on Windows reads fonts from QT_QPA_FONTDIR only.
set -euo pipefail
cache=$1
shift

export WINEPREFIX=${SARVINT_WINEPREFIX:-$cache/wine-tests}
export WINEDEBUG=-all
export WINEARCH=win64
# No Mono or Gecko installers asked for when the prefix is made.
export WINEDLLOVERRIDES="mscoree,mshtml="
wine=/usr/lib/wine/wine64
[ -x "$wine" ] || wine=$(command -v wine64 || command -v wine)

windows_path() { # a Unix folder as Wine sees it on drive Z:
  local unix=$1
  printf 'Z:%s' "${unix//\//\\}"
}

runtime=$(dirname "$(x86_64-w64-mingw32-g++-posix -print-file-name=libstdc++-6.dll)")
pthread=$(dirname "$(x86_64-w64-mingw32-g++-posix -print-file-name=libwinpthread-1.dll)")
WINEPATH="$(windows_path "$cache/qt/bin");$(windows_path "$runtime");$(windows_path "$pthread")"
export WINEPATH

# A flat folder of the fonts the tests are laid out with (Liberation, DejaVu).
fonts=$cache/fonts
if [ ! -e "$fonts/.done" ]; then
  mkdir -p "$fonts"
  for file in /usr/share/fonts/truetype/liberation/*.ttf /usr/share/fonts/truetype/dejavu/*.ttf; do
    [ -e "$file" ] && ln -sf "$file" "$fonts/"
  done
  touch "$fonts/.done"
fi

for name in $(compgen -e); do
  case $name in QT_*) export "WINE$name=${!name}" ;; esac
done
export WINEQT_FORCE_STDERR_LOGGING=1
WINEQT_QPA_FONTDIR=$(windows_path "$fonts")
export WINEQT_QPA_FONTDIR
# Windows has no LANGUAGE or LC_* of its own: the language the test gives its desktop (the first
# of LANGUAGE, LC_ALL, LC_MESSAGES and LANG that is set, as on Linux) becomes Wine's display
# language (Wine takes it from LANG), English or Russian, the two the program speaks; numbers keep
# the test's own locale (LC_NUMERIC), as LC_ALL gives it on Linux.
desktop=""
for name in LANGUAGE LC_ALL LC_MESSAGES LANG; do
  [ -n "${!name:-}" ] && { desktop=${!name}; break; }
done
numbers=${LC_ALL:-${LC_NUMERIC:-${LANG:-C.UTF-8}}}
unset LANGUAGE LC_ALL LC_MESSAGES
case ${desktop%%:*} in
  en | en[^a-zA-Z]*) export LANG=en_US.UTF-8 ;;
  *) export LANG=ru_RU.UTF-8 ;;
esac
export LC_NUMERIC=$numbers
# File names keep the test's character set (a locale not generated here would make them ASCII).
export LC_CTYPE=$numbers
# SARVINT_WINE_LOCALE (ru_RU.UTF-8, say): the Windows of the test has that locale's formats, a
# Russian one's decimal comma, from a locale compiled for these runs alone beside the prefix (the
# machine's own locales stay as they are); the display language stays the test's.
if [ -n "${SARVINT_WINE_LOCALE:-}" ]; then
  locales=$WINEPREFIX.locales
  if [ ! -e "$locales/$SARVINT_WINE_LOCALE/LC_NUMERIC" ]; then
    mkdir -p "$locales"
    (
      flock 8
      [ -e "$locales/$SARVINT_WINE_LOCALE/LC_NUMERIC" ] \
        || localedef -i "${SARVINT_WINE_LOCALE%%.*}" -f UTF-8 "$locales/$SARVINT_WINE_LOCALE" \
        || [ -e "$locales/$SARVINT_WINE_LOCALE/LC_NUMERIC" ]
    ) 8>"$locales.lock"
  fi
  export LOCPATH=$locales
  export LC_CTYPE=$SARVINT_WINE_LOCALE LC_NUMERIC=$SARVINT_WINE_LOCALE LC_TIME=$SARVINT_WINE_LOCALE \
    LC_MONETARY=$SARVINT_WINE_LOCALE LC_COLLATE=$SARVINT_WINE_LOCALE
fi

# Offscreen tests need no X server, and a display of the caller's would only slow Wine down.
# SARVINT_WINE_DISPLAY=inherit: the caller's display (a test run under xvfb-run with the windows
# platform plugin).
[ "${SARVINT_WINE_DISPLAY:-}" = inherit ] && SARVINT_WINE_DISPLAY=${DISPLAY:-}
[ -n "${SARVINT_WINE_DISPLAY:-}" ] && export DISPLAY=$SARVINT_WINE_DISPLAY || unset DISPLAY

# SARVINT_WINE_HIGH_CONTRAST=black or white: a prefix of its own, whose desktop has the system colours
# of a high-contrast theme, black or white (the colours Qt's palette is read from).
high_contrast=${SARVINT_WINE_HIGH_CONTRAST:-}
case $high_contrast in
  "") ;;
  black | white) export WINEPREFIX=$WINEPREFIX-high-contrast-$high_contrast ;;
  *) echo "wine-run.sh: SARVINT_WINE_HIGH_CONTRAST is black or white" >&2; exit 2 ;;
esac
high_contrast_colours() {
  local ink face selection selected grey link
  if [ "$1" = black ]; then
    ink="255 255 255" face="0 0 0" selection="26 235 255" selected="0 0 0" grey="63 242 63" link="255 255 0"
  else
    ink="0 0 0" face="255 255 255" selection="37 0 110" selected="255 255 255" grey="96 0 0" link="0 0 159"
  fi
  local name
  for name in Window ButtonFace Menu MenuBar InfoWindow Background AppWorkSpace ButtonLight \
    ButtonHilight ButtonAlternateFace Scrollbar; do
    printf '%s\n' "$name" "$face"
  done
  for name in WindowText ButtonText MenuText InfoText TitleText WindowFrame ButtonShadow ButtonDkShadow \
    ActiveBorder InactiveBorder InactiveTitleText; do
    printf '%s\n' "$name" "$ink"
  done
  printf '%s\n' Hilight "$selection" MenuHilight "$selection" HilightText "$selected" GrayText "$grey" \
    HotTrackingColor "$link"
}

# The prefix is made once, by the first of the programs run in parallel.
if [ ! -e "$WINEPREFIX/.ready" ]; then
  mkdir -p "$(dirname "$WINEPREFIX")"
  (
    flock 9
    if [ ! -e "$WINEPREFIX/.ready" ]; then
      "$wine" wineboot -i >/dev/null 2>&1 || true
      # Wine answers as Windows 7 unless told; the program needs Windows 10.
      "$wine" reg add 'HKCU\Software\Wine' /v Version /d win10 /f >/dev/null 2>&1 || true
      if [ -n "$high_contrast" ]; then
        high_contrast_colours "$high_contrast" | while read -r name && read -r colour; do
          "$wine" reg add 'HKCU\Control Panel\Colors' /v "$name" /d "$colour" /f >/dev/null 2>&1 || true
        done
      fi
      wineserver -w 2>/dev/null || /usr/lib/wine/wineserver64 -w || true
      touch "$WINEPREFIX/.ready"
    fi
  ) 9>"$WINEPREFIX.lock"
fi

exec "$wine" "$@"
