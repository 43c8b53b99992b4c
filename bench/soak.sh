#!/bin/bash
# A soak: scripted play on a private Xvfb for a while (30 minutes unless told),
# sampling the game's resident memory and open files every few seconds, then
# their start, peak and end, and any error line in the game's log. Each round
# starts a game, steers with the arrows while holding Z now and then, pauses and
# resumes, opens the options from the pause, quits to the title and opens the
# options there. Escape is never pressed (at the title it quits): the pause is
# reached with the mouse on its button, options are left with Backspace.
# Not a test: it only prints figures.
# Usage: bench/soak.sh [SECONDS] [path/to/brimble] (default 1800, build/brimble)
set -e
cd "$(dirname "$0")/.."
duration="${1:-1800}"
exe="$(realpath "${2:-build/brimble}")"
every=5
keep="/tmp/brimble-soak-$$" # the samples, the log and any lost screen, kept afterwards
mkdir -p "$keep"
source bench/game_env.sh

# A first start makes the save files, so the measured run reads them quietly.
game_start "$home/warmup.txt"
game_loaded "$home/warmup.txt"
sleep 1.5
game_stop

log="$home/out.txt"
game_start "$log"
game_loaded "$log"
sleep 1.5
wid=$(xdotool search --onlyvisible --name '^Brimble$' | tail -n1)
eval "$(xdotool getwindowgeometry --shell "$wid")"

(
  start=$(date +%s)
  while kill -0 "$game" 2>/dev/null; do
    rss=$(awk '/^VmRSS/ { print $2 }' "/proc/$game/status" 2>/dev/null) || break
    fds=$(ls "/proc/$game/fd" 2>/dev/null | wc -l)
    [ -n "$rss" ] && echo "$(($(date +%s) - start)) $rss $fds"
    sleep "$every"
  done
) >"$home/samples.txt" &
sampler=$!

# Mean red, green and blue (0..1) of a rectangle of the window.
colour() {
  import -window root "$home/shot.png" 2>/dev/null
  convert "$home/shot.png" -crop "$3x$4+$((X + $1))+$((Y + $2))" +repage -scale '1x1!' \
    -format '%[fx:r] %[fx:g] %[fx:b]' info:
}

# The title with Start highlighted: the red logo across the top, a green Start button.
title_on_start() {
  local logo start
  logo=$(colour 200 150 400 100)
  start=$(colour 340 440 120 120)
  awk -v l="$logo" -v s="$start" 'BEGIN { split(l, a); split(s, b);
    exit !(a[1] > 0.4 && a[1] > a[3] && b[2] > b[1] && b[2] > b[3]) }'
}

title_shown() {
  colour 200 150 400 100 | awk '{ exit !($1 > 0.4 && $1 > $3) }'
}

# Back to the title with Start highlighted, from wherever a game over left the
# game: X leaves the difficulty list, C the name entry, both do nothing at the
# title; Right walks the title's ring.
lost=0
to_title() {
  for attempt in $(seq 12); do
    title_on_start && return
    tap x
    title_on_start && return
    if title_shown; then tap Right; else tap c; sleep 1; fi
    [ "$attempt" = 6 ] && quit_game # still playing
  done
  lost=$((lost + 1))
  cp "$home/shot.png" "$keep/lost-$lost.png"
}

# The pause button in the corner of play; at the difficulty list the same spot
# is the way back, at the title nothing.
click_pause() {
  xdotool mousemove --window "$wid" 32 32 mousedown 1
  sleep 0.15
  xdotool mouseup 1
  sleep 0.4
}

# From play through the pause to the title's difficulty list: Right twice walks
# the pause's three buttons from Resume round to Quit.
quit_game() {
  click_pause
  tap Right
  tap Right
  tap z
  sleep 4 # the banner
}

steer() {
  local until=$(($(date +%s) + $1))
  while [ "$(date +%s)" -lt "$until" ]; do
    hold 1.2 Right z
    hold 0.8 Left
    hold 0.6 z
    hold 1.0 Right
    hold 0.7 Left z
  done
}

rounds=0
end=$(($(date +%s) + duration))
while [ "$(date +%s)" -lt "$end" ] && kill -0 "$game" 2>/dev/null; do
  to_title
  tap z # Start
  tap z # the highlighted difficulty
  steer 15
  click_pause
  sleep 1
  tap z # resume
  steer 10
  click_pause
  tap Right # the options from the pause
  tap z
  sleep 1
  tap Down
  tap Left
  tap BackSpace # leaves the options, which saves
  sleep 0.5
  tap Right # from the options to the quit button
  tap z
  sleep 4 # the banner
  tap c   # the name entry of the first ending
  to_title # from the difficulty list
  tap Right # the options from the title
  tap z
  tap Down
  tap Right
  tap BackSpace
  tap Left # back to Start
  rounds=$((rounds + 1))
done
alive=yes
kill -0 "$game" 2>/dev/null || alive=no
game_stop
wait "$sampler" 2>/dev/null || true

echo "soak: $duration s, $rounds rounds, game still running at the end: $alive, title not found $lost times"
awk 'NR == 1 { r0 = $2; f0 = $3 } { if ($2 > rp) { rp = $2; rt = $1 } if ($3 > fp) { fp = $3; ft = $1 } r1 = $2; f1 = $3; n++ }
  END { printf "samples: %d, every '"$every"' s\n", n
        printf "resident memory (VmRSS): start %.1f MB, peak %.1f MB at %d s, end %.1f MB\n", r0 / 1024, rp / 1024, rt, r1 / 1024
        printf "open files: start %d, peak %d at %d s, end %d\n", f0, fp, ft, f1 }' "$home/samples.txt"
errors=$(grep -E "Error|ERROR|Bad|Checksum" "$log" || true)
if [ -n "$errors" ]; then
  echo "error lines in the log: $(echo "$errors" | wc -l)"
  echo "$errors" | sort | uniq -c | head -20
else
  echo "error lines in the log: none"
fi
cp "$home/samples.txt" "$log" "$keep/"
echo "samples and log kept in $keep/"
