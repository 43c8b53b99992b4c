#!/bin/bash
# Installs the Debian packages Brimble needs to build, run and test, asking
# apt-get only when something is missing.
set -e
packages=(g++ cmake make pkg-config libglfw3-dev libopenal-dev liblodepng-dev
  libgl1-mesa-dev libgl1-mesa-dri libvorbis-dev)
if [ "$1" = "--tests" ]; then
  packages+=(libgtest-dev libgmock-dev zlib1g-dev xvfb xdotool imagemagick python3 coreutils libx11-6
    clang libclang-rt-14-dev clang-format)
fi
missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0
echo "Installing: ${missing[*]}"
sudo=""
[ "$(id -u)" -ne 0 ] && sudo="sudo"
$sudo apt-get update -qq
DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends "${missing[@]}" >/dev/null
