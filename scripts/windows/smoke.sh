#!/usr/bin/env bash
# A smoke run of the Windows installer under Wine with the windows platform plugin, under Xvfb:
# the installer run silently into a fresh Wine prefix, the program started from its install
# folder, screenshots of the first tab, the about window and the help window (F1 with no program
# for .html files), the program closed with its own key; the help through the shell; an upgrade
# over the installed copy, and an upgrade cancelled in the wizard after its licence page, both
# leaving a working program; the installer's refusal on an older Windows; then the uninstaller.
# Fails when a step does not do what a user would see it do, when the program wrote to the
# registry's software keys or the user's folders, or when the uninstaller leaves anything behind.
# Usage: scripts/windows/smoke.sh [BUILD_FOLDER] [SCREENSHOT_FOLDER]
#   (default build-windows and BUILD_FOLDER/smoke; docs/screenshots/windows keeps the ones committed)
set -euo pipefail
cd "$(dirname "$0")/../.."
build=$(realpath "${1:-build-windows}")
shots=$(realpath -m "${2:-$build/smoke}")
installer=$(ls "$build"/sarvint-*-win64.exe | head -1)

# Under a private X server, unless already started here.
if [ -z "${SARVINT_SMOKE_X:-}" ]; then
  SARVINT_SMOKE_X=1 exec xvfb-run -a -s "-screen 0 1280x1024x24" "$0" "$build" "$shots"
fi

export WINEPREFIX=$build/smoke-prefix WINEDEBUG=-all WINEARCH=win64 WINEDLLOVERRIDES="mscoree,mshtml="
wine=/usr/lib/wine/wine64
# A Russian Windows desktop, as the program's physicians have: a Russian locale compiled for this
# run alone (LOCPATH; the machine's locales stay as they are), which Wine takes for the display
# language, the installer's language and the number format with its decimal comma.
locales=$build/locale
if [ ! -e "$locales/ru_RU.UTF-8/LC_NUMERIC" ]; then
  mkdir -p "$locales"
  localedef -i ru_RU -f UTF-8 "$locales/ru_RU.UTF-8" || [ -e "$locales/ru_RU.UTF-8/LC_NUMERIC" ]
fi
unset LANGUAGE LC_MESSAGES LC_CTYPE LC_NUMERIC
export LOCPATH=$locales
export LANG=ru_RU.UTF-8 LC_ALL=ru_RU.UTF-8
[ -x "$wine" ] || wine=$(command -v wine64 || command -v wine)
rm -rf "$WINEPREFIX" && mkdir -p "$shots"
fail() { echo "smoke: $*" >&2; exit 1; }
step() { printf '== %s (%s)\n' "$1" "$(date +%T)"; }

step "fresh Wine prefix"
"$wine" wineboot -i >/dev/null 2>&1
wineserver -w
# Wine answers as Windows 7 unless told; the program needs Windows 10.
windows_version() { "$wine" reg add 'HKCU\Software\Wine' /v Version /d "$1" /f >/dev/null 2>&1; wineserver -w; }
windows_version win10

drive=$WINEPREFIX/drive_c
folder="$drive/Program Files/Sarvint"
menu="$drive/ProgramData/Microsoft/Windows/Start Menu/Programs/Sarvint"
step "silent install"
"$wine" "$installer" /S
wineserver -w
# The installed copy, as the installer leaves it on a Russian Windows.
check_installed() { # WHEN
  for file in sarvint.exe Uninstall.exe Qt6Widgets.dll platforms/qwindows.dll translations/qtbase_ru.qm sarvint-manual.html; do
    [ -f "$folder/$file" ] || fail "$1: not installed: $file"
  done
  [ -f "$menu/Sarvint.lnk" ] || fail "$1: no start-menu entry: $(find "$drive/ProgramData" -name '*.lnk' | head -5)"
  [ -f "$menu/Удалить Sarvint.lnk" ] || fail "$1: no start-menu entry «Удалить Sarvint»: $(ls "$menu")"
  [ ! -e "$menu/Uninstall.lnk" ] || fail "$1: an English «Uninstall» entry in the start menu"
  "$wine" reg query 'HKLM\Software\Microsoft\Windows\CurrentVersion\Uninstall\Sarvint' >/dev/null 2>&1 \
    || fail "$1: the installer registered no uninstaller"
}
check_installed "silent install"
# A silent install puts no shortcut on the desktop; the wizard's last page offers one.
[ -z "$(find "$drive/users" -path '*Desktop*' -name 'Sarvint*.lnk')" ] || fail "a silent install put a shortcut on the desktop"

# No program of Windows opens .html files here, so the help command must show the manual itself.
for type in .html .htm htmlfile; do
  "$wine" reg delete "HKLM\\Software\\Classes\\$type" /f >/dev/null 2>&1 || true
done
wineserver -w

# What the program may not touch: the registry where programs keep their settings (the user's
# and the machine's software keys) and the user's folders. Taken once Wine has settled, so that
# what Wine itself records of its devices and hardware, elsewhere, never counts.
snapshot() { # the keys and values of both software keys, and the files of the user's folders
  wineserver -w
  : > "$1.txt"
  for key in 'HKEY_CURRENT_USER\Software' 'HKEY_LOCAL_MACHINE\Software'; do
    rm -f "$1.reg"
    "$wine" regedit /E "$1.reg" "$key" >/dev/null 2>&1
    wineserver -w
    [ -s "$1.reg" ] || fail "regedit exported nothing of $key"
    iconv -f UTF-16LE -t UTF-8 "$1.reg" | tr -d '\r' >> "$1.txt"
  done
  (cd "$drive/users" && find . -print | sort) > "$1.files"
}
snapshot "$build/smoke-before"

# The first visible window whose title holds NAME, waited for up to TRIES times DELAY seconds:
# its id, or nothing.
appeared() {
  local found
  for _ in $(seq "$2"); do
    found=$(xdotool search --onlyvisible --name "$1" 2>/dev/null | head -1) && [ -n "$found" ] && { echo "$found"; return; }
    sleep "$3"
  done
}
# Whether every visible window whose title holds NAME has gone within TRIES times DELAY seconds.
gone() {
  for _ in $(seq "$2"); do
    xdotool search --onlyvisible --name "$1" >/dev/null 2>&1 || return 0
    sleep "$3"
  done
  ! xdotool search --onlyvisible --name "$1" >/dev/null 2>&1
}

# Starts the installed program in the folder FOLDER (a Unix path) and waits for its main window:
# sets program and window.
start_program() {
  # Wine's GDI draws some letters of a TrueType face blank; Qt's own FreeType engine draws them all.
  (cd "$1" && WINEQT_QPA_PLATFORM="windows:fontengine=freetype" exec "$wine" "C:\\Program Files\\Sarvint\\sarvint.exe") &
  program=$!
  window=$(appeared 'объективизация состояния больного' 60 1)
  [ -n "$window" ] || fail "the main window did not appear (started in $1)"
  sleep 3
}

# Ctrl+Q after a click on a bare spot of the first tab, which makes the main window active again,
# as a user would; the program must end.
close_program() {
  xdotool mousemove --window "$window" 650 455 click 1
  sleep 1
  xdotool key ctrl+q
  for _ in $(seq 30); do
    kill -0 "$program" 2>/dev/null || break
    sleep 0.5
  done
  kill -0 "$program" 2>/dev/null && fail "the program did not end on Ctrl+Q"
  wait "$program" || fail "the program ended with status $?"
  wineserver -w
}

step "program started"
start_program "$drive"
import -window "$window" "$shots/tab1-apache3.png"
eval "$(xdotool getwindowgeometry --shell "$window")"
[ "$WIDTH" -eq 687 ] && [ "$HEIGHT" -eq 467 ] || fail "the main window is ${WIDTH}x$HEIGHT, not 687x467"

step "about window"
xdotool mousemove --window "$window" 650 455 click 1
sleep 1
xdotool key ctrl+F1
about=$(appeared 'о программе' 20 0.5)
[ -n "$about" ] || fail "the about window did not appear"
sleep 2
import -window "$about" "$shots/about.png"

# F1 with no program for .html: the manual in the program's own help window, which says why.
step "help window"
xdotool mousemove --window "$window" 650 455 click 1
sleep 1
xdotool key F1
help=$(appeared 'руководство врача' 20 0.5)
[ -n "$help" ] || fail "F1 showed no manual with no program for .html"
sleep 2
import -window "$help" "$shots/help.png"
xdotool key Escape
gone 'руководство врача' 10 0.5 || fail "Escape did not close the help window"

step "program closed with Ctrl+Q"
close_program

snapshot "$build/smoke-after"
# Windows keeps its own records under the software keys as any program starts: the font system
# its fonts, DirectWrite its screen's settings, Wine its own under Software\Wine. Outside those,
# every key with its values must be as it was.
ours() {
  awk 'BEGIN { RS = ""; ORS = "\n\n" }
       tolower($0) ~ /^\[[^]]*(\\software\\wine|\\avalon\.graphics|\\currentversion\\fonts)/ { next }
       { print }' "$1"
}
diff <(ours "$build/smoke-before.txt") <(ours "$build/smoke-after.txt") >&2 || fail "the program wrote to the registry"
diff "$build/smoke-before.files" "$build/smoke-after.files" || fail "the program wrote into the user's folders"

# The help command goes through the Windows shell: started in a folder that holds a sarvint.hlp,
# the program has the shell open it with its type's default action, Windows Help.
step "help through the Windows shell"
work=$drive/smoke-work
mkdir -p "$work" && printf 'not a help file\n' > "$work/sarvint.hlp"
start_program "$work"
before=$(xdotool search --onlyvisible --name '' 2>/dev/null | sort)
xdotool mousemove --window "$window" 650 455 click 1
sleep 1
xdotool key F1
viewer=""
for _ in $(seq 30); do
  viewer=$(comm -13 <(echo "$before") <(xdotool search --onlyvisible --name '' 2>/dev/null | sort) | head -1)
  [ -n "$viewer" ] && break
  sleep 0.5
done
[ -n "$viewer" ] || fail "F1 opened no window"
viewer_pid=$(xdotool getwindowpid "$viewer" 2>/dev/null || true)
opened=$(tr '\0' ' ' < "/proc/$viewer_pid/cmdline" 2>/dev/null || true)
echo "F1 opened \"$(xdotool getwindowname "$viewer")\" of: $opened"
case "$opened" in
  *[Ww][Ii][Nn][Hh][Ll][Pp]32*sarvint.hlp*) ;;
  *) fail "F1 opened something else than Windows Help" ;;
esac
kill "$viewer_pid" 2>/dev/null || true
close_program
rm -rf "$work"

# The installer's wizard started in the background (wizard_pid), its window found (wizard).
open_wizard() {
  "$wine" "$installer" &
  wizard_pid=$!
  wizard=$(appeared 'Sarvint' 60 0.5)
  [ -n "$wizard" ] || fail "the installer's wizard did not appear"
  sleep 2
}

# A new version over the installed one, silently: in place, and the program still starts.
step "upgrade over the installed copy"
"$wine" "$installer" /S
wineserver -w
check_installed "upgrade"
start_program "$drive"
close_program

# The wizard over the installed copy, cancelled on its licence page: the installed copy stays.
step "upgrade cancelled in the wizard"
open_wizard
import -window "$wizard" "$shots/installer-welcome.png"
xdotool mousemove --window "$wizard" 250 20 click 1
xdotool key Return # Далее: the licence page
sleep 2
import -window "$wizard" "$shots/installer-licence.png"
xdotool key Escape # Отмена, then Да to leave
sleep 1
xdotool key Return
gone 'Sarvint' 30 0.5 || fail "the wizard did not end on Cancel"
wait "$wizard_pid" || true
wineserver -w
check_installed "cancelled upgrade"
start_program "$drive"
close_program

# The wizard through to its end over the installed copy: its last page offers the desktop
# shortcut and starts the program.
step "upgrade through the wizard"
open_wizard
xdotool mousemove --window "$wizard" 250 20 click 1
for page in welcome licence folder start-menu; do
  xdotool key Return # Далее, Принимаю, Далее, Установить
  sleep 2
done
# The copying takes a few seconds.
sleep 8
import -window "$wizard" "$shots/installer-finish.png"
xdotool mousemove --window "$wizard" 186 172 click 1 # the desktop shortcut, ticked
sleep 0.5
xdotool mousemove --window "$wizard" 355 312 click 1 # Готово, with «Запустить Sarvint» ticked
window=$(appeared 'объективизация состояния больного' 60 1)
[ -n "$window" ] || fail "the wizard's last page did not start the program"
sleep 3
wait "$wizard_pid" || true
check_installed "upgrade through the wizard"
[ -n "$(find "$drive/users" -path '*Desktop*' -name 'Sarvint.lnk')" ] || fail "the wizard put no shortcut on the desktop"
xdotool mousemove --window "$window" 650 455 click 1
sleep 1
xdotool key ctrl+q
gone 'объективизация состояния больного' 30 0.5 || fail "the program started by the wizard did not end on Ctrl+Q"
wineserver -w

# On an older Windows the installer refuses, silently too, and installs nothing.
step "refusal on Windows 7"
windows_version win7
status=0
"$wine" "$installer" /S '/D=C:\Sarvint-on-Windows-7' || status=$?
wineserver -w
windows_version win10
[ ! -e "$drive/Sarvint-on-Windows-7" ] || fail "the installer installed on Windows 7"
[ "$status" -ne 0 ] || fail "the installer ended with success on Windows 7"

step "silent uninstall"
"$wine" "C:\\Program Files\\Sarvint\\Uninstall.exe" /S
sleep 2
wineserver -w
[ ! -e "$folder" ] || fail "the uninstaller left: $(cd "$folder" && find . | head)"
[ ! -e "$menu" ] || fail "the uninstaller left the start-menu entries: $(ls "$menu")"
[ -z "$(find "$drive/users" -path '*Desktop*' -name 'Sarvint.lnk')" ] || fail "the uninstaller left the desktop shortcut"
"$wine" reg query 'HKLM\Software\Microsoft\Windows\CurrentVersion\Uninstall\Sarvint' >/dev/null 2>&1 \
  && fail "the uninstaller left its registry entry"
"$wine" reg query 'HKLM\Software\Quorvel' >/dev/null 2>&1 && fail "the uninstaller left HKLM\\Software\\Quorvel"
step "smoke run passed; screenshots in $shots"
