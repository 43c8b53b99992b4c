#!/bin/bash
# How much of one core the real game uses with its window focused: 10 s at the
# title, then 10 s in play, on a private Xvfb. Not a test: it only prints figures.
# Usage: bench/cpu_use.sh [path/to/brimble] (default build/brimble)
set -e
cd "$(dirname "$0")/.."
exe="$(realpath "${1:-build/brimble}")"
seconds=10
source bench/game_env.sh
game_start "$home/out.txt"

# Share of one core over the next $seconds, from the process's user and system ticks.
cpu_share() {
  local before after
  before=$(awk '{print $14 + $15}' "/proc/$game/stat")
  sleep "$seconds"
  after=$(awk '{print $14 + $15}' "/proc/$game/stat")
  awk -v t=$((after - before)) -v hz="$(getconf CLK_TCK)" -v s="$seconds" \
    'BEGIN { printf "%.1f%% of a core", 100 * t / hz / s }'
}

sleep 3 # past the loading screen
echo "title: $(cpu_share)"
tap z # Start
tap z # the highlighted difficulty
sleep 1
echo "play:  $(cpu_share)"
