# Sourced by the bench scripts: a private Xvfb, a home of the game's own (it
# saves beside its executable) with links to the executable and its data, and
# the game started there with its window focused. Cleans up on exit.
# Before sourcing: exe (the brimble to run); after: home, DISPLAY, game_start,
# game_loaded, game_stop, tap, hold.

home="$(mktemp -d /tmp/brimble-bench-XXXXXX)"
game=""
xvfb=""
bench_cleanup() {
  game_stop
  [ -n "$xvfb" ] && kill "$xvfb" 2>/dev/null && wait "$xvfb" 2>/dev/null
  rm -rf "$home"
}
trap bench_cleanup EXIT

Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$home/display" >/dev/null 2>&1 &
xvfb=$!
for _ in $(seq 100); do [ -s "$home/display" ] && break; sleep 0.1; done
export DISPLAY=":$(head -n1 "$home/display")"
unset WAYLAND_DISPLAY
printf '[general]\ndrivers=null\n' >"$home/alsoft.conf"
export ALSOFT_CONF="$home/alsoft.conf"
ln -s "$exe" "$home/brimble"
ln -s "$(dirname "$exe")/Data" "$home/Data"

# Starts the game with its log in the given file and focuses its window.
game_start() {
  stdbuf -oL "$home/brimble" >"$1" 2>&1 &
  game=$!
  for _ in $(seq 200); do
    [ "$(grep -c "Opened Window" "$1")" -ge 2 ] && break
    sleep 0.05
  done
  xdotool search --sync --onlyvisible --name '^Brimble$' windowfocus --sync >/dev/null
}

# Waits up to 20 s for the title to be ready, as the given log reports.
game_loaded() {
  for _ in $(seq 200); do grep -q "Loading Done" "$1" && break; sleep 0.1; done
}

# Quits with F4 (the game finishes a save in progress); kills it if it hangs.
game_stop() {
  [ -z "$game" ] && return
  if kill -0 "$game" 2>/dev/null; then
    xdotool key F4 2>/dev/null || true
    for _ in $(seq 50); do kill -0 "$game" 2>/dev/null || break; sleep 0.1; done
    kill "$game" 2>/dev/null || true
  fi
  wait "$game" 2>/dev/null || true
  game=""
}

# A key pressed briefly, then a pause for the game to act on it.
tap() {
  xdotool keydown "$1"
  sleep 0.12
  xdotool keyup "$1"
  sleep 0.25
}

# Keys held down together for a while: hold SECONDS KEY...
hold() {
  local seconds=$1
  shift
  for k in "$@"; do xdotool keydown "$k"; done
  sleep "$seconds"
  for k in "$@"; do xdotool keyup "$k"; done
}
