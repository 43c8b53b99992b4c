#!/bin/bash
# Installs what is missing, builds Brimble and its data (no tests) and starts it.
set -e
cd "$(dirname "$0")/.."
bash scripts/deps.sh
cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo -DBRIMBLE_TESTS=OFF >/dev/null
cmake --build build -j"$(nproc)"
if [ -z "$DISPLAY" ] && [ -z "$WAYLAND_DISPLAY" ]; then
  echo "No display found: run Brimble inside a virtual one with: xvfb-run -a build/brimble"
  exit 1
fi
exec build/brimble
