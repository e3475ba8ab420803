#!/usr/bin/env bash
# Installs every Debian package that building, playing and testing need (as root, or with sudo).
set -euo pipefail
packages=(cmake g++ make pkg-config git
  qt6-base-dev libgl-dev libsdl2-dev libsdl2-mixer-dev timgm6mb-soundfont
  libjpeg62-turbo-dev libmp3lame-dev fonts-comic-neue fonts-wine fonts-liberation2
  libgtest-dev libbenchmark-dev xvfb xdotool imagemagick x11-utils openbox
  clang-14 libclang-rt-14-dev)
missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
  sudo=""
  [ "$(id -u)" -eq 0 ] || sudo=sudo
  export DEBIAN_FRONTEND=noninteractive
  $sudo apt-get update
  $sudo apt-get install -y --no-install-recommends "${missing[@]}"
fi
