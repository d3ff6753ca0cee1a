#!/usr/bin/env bash
# Starts the program on a virtual X display and checks the main window's title
# as the window manager sees it: "Ostrala", with nothing added.
# Skipped (77) where Xvfb or xdotool is missing.
set -u
program="$1"
command -v Xvfb >/dev/null && command -v xdotool >/dev/null || exit 77

work="$(mktemp -d)"
xvfb_pid=""
app_pid=""
cleanup() {
  [ -n "$app_pid" ] && kill "$app_pid" 2>/dev/null
  [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null
  wait 2>/dev/null
  rm -rf "$work"
}
trap cleanup EXIT

exec 3>"$work/display"
Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp >/dev/null 2>&1 &
xvfb_pid=$!
exec 3>&-
for _ in $(seq 150); do [ -s "$work/display" ] && break; sleep 0.1; done
[ -s "$work/display" ] || { echo "Xvfb did not start"; exit 1; }
export DISPLAY=":$(head -n1 "$work/display")"

mkdir -m 700 "$work/runtime"
XDG_RUNTIME_DIR="$work/runtime" QT_QPA_PLATFORM=xcb "$program" >/dev/null 2>&1 &
app_pid=$!

names=""
for _ in $(seq 300); do
  names="$(xdotool search --onlyvisible --pid "$app_pid" --name . getwindowname %@ 2>/dev/null)"
  [ -n "$names" ] && break
  sleep 0.1
done
echo "visible windows: ${names:-none}"
[ "$names" = "Ostrala" ]
