#!/bin/bash
# Time from start to an interactive title: the game's own "Loading Done" figure
# over five starts on a private Xvfb (the first makes the save files, the rest
# read them), with the median. Not a test: it only prints figures.
# Usage: bench/title_time.sh [path/to/brimble] (default build/brimble)
set -e
cd "$(dirname "$0")/.."
exe="$(realpath "${1:-build/brimble}")"
source bench/game_env.sh

times=()
for run in 1 2 3 4 5; do
  game_start "$home/out.txt"
  game_loaded "$home/out.txt"
  ms=$(grep -o 'Loading Done : [0-9]*' "$home/out.txt" | grep -o '[0-9]*$')
  [ -n "$ms" ] || { echo "run $run: no \"Loading Done\" line"; cat "$home/out.txt"; exit 1; }
  echo "start $run: $ms ms"
  times+=("$ms")
  sleep 1.2 # the save that every start makes
  game_stop
done
printf '%s\n' "${times[@]}" | sort -n | awk '{ t[NR] = $1 } END { printf "median: %d ms (min %d, max %d)\n", t[3], t[1], t[5] }'
