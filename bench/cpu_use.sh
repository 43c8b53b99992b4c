#!/bin/bash
# How much of one core the real game uses with its window focused: 10 s at the
# title, then 10 s in play, on a private Xvfb. Not a test: it only prints figures.
# Usage: bench/cpu_use.sh [path/to/brimble] (default build/brimble)
set -e
cd "$(dirname "$0")/.."
exe="$(realpath "${1:-build/brimble}")"
seconds=10
home="$(mktemp -d /tmp/brimble-cpu-XXXXXX)"
game=""
xvfb=""
cleanup() {
  [ -n "$game" ] && kill "$game" 2>/dev/null && wait "$game" 2>/dev/null
  [ -n "$xvfb" ] && kill "$xvfb" 2>/dev/null && wait "$xvfb" 2>/dev/null
  rm -rf "$home"
}
trap cleanup EXIT

Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$home/display" >/dev/null 2>&1 &
xvfb=$!
for _ in $(seq 100); do [ -s "$home/display" ] && break; sleep 0.1; done
export DISPLAY=":$(head -n1 "$home/display")"
unset WAYLAND_DISPLAY
printf '[general]\ndrivers=null\n' >"$home/alsoft.conf"
export ALSOFT_CONF="$home/alsoft.conf"

# The game saves beside its executable, so it runs from a home of its own.
ln -s "$exe" "$home/brimble"
ln -s "$(dirname "$exe")/Data" "$home/Data"
stdbuf -oL "$home/brimble" >"$home/out.txt" 2>&1 &
game=$!
for _ in $(seq 200); do
  [ "$(grep -c "Opened Window" "$home/out.txt")" -ge 2 ] && break
  sleep 0.1
done
xdotool search --sync --onlyvisible --name '^Brimble$' windowfocus --sync >/dev/null

# Share of one core over the next $seconds, from the process's user and system ticks.
cpu_share() {
  local before after
  before=$(awk '{print $14 + $15}' "/proc/$game/stat")
  sleep "$seconds"
  after=$(awk '{print $14 + $15}' "/proc/$game/stat")
  awk -v t=$((after - before)) -v hz="$(getconf CLK_TCK)" -v s="$seconds" \
    'BEGIN { printf "%.1f%% of a core", 100 * t / hz / s }'
}

tap() {
  xdotool keydown "$1"
  sleep 0.2
  xdotool keyup "$1"
  sleep 0.5
}

for _ in $(seq 200); do grep -q "Loading Done" "$home/out.txt" && break; sleep 0.1; done
sleep 0.5
echo "title: $(cpu_share)"
tap z # Start
tap z # the highlighted difficulty
sleep 4 # past the level's intro
echo "play:  $(cpu_share)"
tap F4
