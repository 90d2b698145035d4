#!/usr/bin/env bash
# Resident memory of the game in a 540x960 window resting on the main menu, and whether a GL
# driver got mapped. Needs Xvfb (Debian: xvfb); without it, says so and succeeds.
# usage: window-memory.sh BINARY [SECONDS]
set -euo pipefail
binary="$1"
seconds="${2:-16}"
if ! command -v Xvfb > /dev/null; then
  echo "window memory: skipped (no Xvfb)"
  exit 0
fi
work="$(mktemp -d)"
xvfb_pid=""
game_pid=""
cleanup() {
  [ -n "$game_pid" ] && kill "$game_pid" 2> /dev/null || true
  [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2> /dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT
# Xvfb picks a free display and writes its number once it is ready.
Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3> "$work/display" 2> /dev/null &
xvfb_pid=$!
for _ in $(seq 50); do
  [ -s "$work/display" ] && break
  sleep 0.1
done
display=":$(head -n1 "$work/display")"
DISPLAY="$display" "$binary" --data-dir "$work/data" --size 540x960 > "$work/log" 2>&1 &
game_pid=$!
cpu_ticks() {  # user + system clock ticks of the game so far
  awk '{print $14 + $15}' "/proc/$game_pid/stat"
}
# Past the splash screen and the menu's cover, onto the resting menu; the last 5 s there
# show what a resting menu costs the processor.
sleep "$((seconds > 5 ? seconds - 5 : 0))"
ticks_before=$(cpu_ticks 2> /dev/null || echo 0)
sleep "$((seconds > 5 ? 5 : seconds))"
ticks_after=$(cpu_ticks 2> /dev/null || echo 0)
status="/proc/$game_pid/status"
if [ ! -r "$status" ]; then
  echo "window memory: the game stopped early" >&2
  cat "$work/log" >&2
  exit 1
fi
rss=$(awk '/^VmRSS/ {print $2}' "$status")
hwm=$(awk '/^VmHWM/ {print $2}' "$status")
heap=$(awk '/\[heap\]/ {h = 1} h && /^Rss:/ {print $2; exit}' "/proc/$game_pid/smaps")
gl=$(awk '$6 ~ /(libGL|libGLX|libEGL|_dri\.so|libLLVM)/ {print $6}' "/proc/$game_pid/maps" |
  sort -u | xargs -r -n1 basename | tr '\n' ' ')
echo "window memory (540x960, resting menu after ${seconds} s): resident $((rss / 1024)) MB," \
     "peak $((hwm / 1024)) MB, heap $((heap / 1024)) MB"
echo "  GL libraries mapped: ${gl:-none}"
echo "  processor on the resting menu: $(awk -v t=$((ticks_after - ticks_before)) \
  -v hz="$(getconf CLK_TCK)" 'BEGIN {printf "%.1f%%", 100 * t / hz / 5}')" \
  "(renderer: ${SDL_RENDER_DRIVER:-default})"
