#!/bin/bash
# Replays every input that once failed, then fuzzes each target for a while,
# all targets side by side, seeded from the generated assets. Any finding, or
# a failed replay, ends in a non-zero exit.
# Usage: tests/fuzz/run.sh BUILD_FUZZ_DIR DATA_DIR [SECONDS]
set -u
bin="$(realpath "$1")/tests/fuzz"
data="$(realpath "$2")"
seconds="${3:-30}"
cd "$(dirname "$0")"
work="$(mktemp -d /tmp/brimble-fuzz-run-XXXXXX)"
trap 'rm -rf "$work"' EXIT

targets=(fuzz_png fuzz_wav fuzz_wav_parse fuzz_music_wav fuzz_music_ogg fuzz_file fuzz_http fuzz_save)

seed() {
  local target=$1 into="$work/seeds/$1"
  mkdir -p "$into"
  case $target in
  fuzz_png) cp "$data"/*.png "$into" ;;
  fuzz_wav | fuzz_wav_parse | fuzz_music_wav) cp "$data"/audio/*.wav "$into" ;;
  fuzz_music_ogg) cp "$data"/audio/*.ogg "$into" ;;
  fuzz_file) cp "$data"/audio/0[1-4].wav "$data"/gfx.png "$into" ;;
  esac
  [ -d "seeds/$target" ] && cp "seeds/$target"/* "$into"
}

one() {
  local target=$1 log="$work/$1.log"
  local found="$work/findings/$target"
  mkdir -p "$found" "$work/corpus/$target"
  if [ ! -x "$bin/$target" ]; then
    echo "$target: not built in $bin"
    return 1
  fi
  if [ -d "regressions/$target" ] && ls regressions/"$target"/* >/dev/null 2>&1; then
    if ! "$bin/$target" -runs=0 -artifact_prefix="$found/" regressions/"$target" >"$log" 2>&1; then
      echo "$target: an input that once failed fails again"
      tail -n 40 "$log"
      return 1
    fi
  fi
  seed "$target"
  local longest=65536
  [ "$target" = fuzz_save ] && longest=131072 # both save files whole
  if ! "$bin/$target" -max_total_time="$seconds" -timeout=10 -max_len="$longest" \
    -print_final_stats=1 -artifact_prefix="$found/" \
    "$work/corpus/$target" "$work/seeds/$target" >"$log" 2>&1; then
    echo "$target: FOUND A FAULT; the input is kept in tests/fuzz/regressions/$target/"
    if ls "$found"/* >/dev/null 2>&1; then
      mkdir -p "regressions/$target"
      cp "$found"/* "regressions/$target/"
    fi
    tail -n 60 "$log"
    return 1
  fi
  echo "$target: $(grep -m1 -o 'stat::number_of_executed_units: *[0-9]*' "$log" | grep -o '[0-9]*$') runs, no finding"
}

pids=()
for target in "${targets[@]}"; do
  one "$target" >"$work/$target.result" &
  pids+=($!)
done
status=0
for i in "${!targets[@]}"; do
  wait "${pids[$i]}" || status=1
  cat "$work/${targets[$i]}.result"
done
exit $status
