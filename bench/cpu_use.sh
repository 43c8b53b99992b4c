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

# Share of one core over the next $seconds, from the user and system ticks of the
# whole process and of its main thread alone (the rest is the software renderer's threads).
cpu_share() {
  local all="/proc/$game/stat" main="/proc/$game/task/$game/stat" a0 m0 a1 m1
  a0=$(awk '{print $14 + $15}' "$all")
  m0=$(awk '{print $14 + $15}' "$main")
  sleep "$seconds"
  a1=$(awk '{print $14 + $15}' "$all")
  m1=$(awk '{print $14 + $15}' "$main")
  awk -v a=$((a1 - a0)) -v m=$((m1 - m0)) -v hz="$(getconf CLK_TCK)" -v s="$seconds" \
    'BEGIN { printf "%.1f%% of a core, %.1f%% in the game thread", 100 * a / hz / s, 100 * m / hz / s }'
}

game_loaded "$home/out.txt"
sleep 0.5
echo "title: $(cpu_share)"
tap z # Start
tap z # the highlighted difficulty
sleep 4 # past the level's intro
echo "play:  $(cpu_share)"
