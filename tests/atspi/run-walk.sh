#!/usr/bin/env bash
# Starts the program under Xvfb on a private session bus with the accessibility bus, as a
# screen reader's desktop has them, and walks its tree with walk.py. Usage: run-walk.sh PROGRAM
set -euo pipefail
program=$(realpath "$1")
here=$(cd "$(dirname "$0")" && pwd)
exec xvfb-run -a -s "-screen 0 1280x1024x24" dbus-run-session -- bash -c '
  set -euo pipefail
  /usr/libexec/at-spi-bus-launcher --launch-immediately &
  launcher=$!
  sleep 1
  QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 QT_ACCESSIBILITY=1 QT_QPA_PLATFORM=xcb "$1" &
  program=$!
  # No window manager gives the window the keyboard focus: give it, as a desktop would.
  timeout 30 xdotool search --sync --name "^объективизация" windowfocus --sync >/dev/null
  status=0
  timeout 120 /usr/bin/python3 "$2/walk.py" || status=$?
  kill "$program" "$launcher" 2>/dev/null || true
  wait 2>/dev/null || true
  exit "$status"
' walk "$program" "$here"
