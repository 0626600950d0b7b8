#!/usr/bin/env bash
# Installs every Debian package votebank needs to build, run and test.
# Quiet and quick when everything is already there; works as root or through sudo.
#   scripts/setup.sh --art   also the tools that draw the pictures again (tools/art/render.py);
#                            the game and its tests never need them.
#   scripts/setup.sh --audio-tools   also the tools that render the music and sounds again
#                                    (tools/audio/render.sh); the game plays the OGG files.
set -euo pipefail

PACKAGES=(
  build-essential cmake ninja-build pkg-config git clang clang-format
  libclang-rt-14-dev
  libsdl2-dev libsdl2-ttf-dev libsdl2-image-dev libsdl2-mixer-dev
  libbullet-dev nlohmann-json3-dev libfmt-dev liblua5.4-dev libtweeny-dev
  libgtest-dev libgmock-dev googletest libbenchmark-dev
  fonts-noto-cjk fonts-lxgw-wenkai fontconfig
  xvfb xauth xdotool imagemagick
)
for arg in "$@"; do
  case "$arg" in
    --art) PACKAGES+=(librsvg2-bin python3-pil python3-cairo python3-numpy) ;;
    --audio-tools)
      PACKAGES+=(fluidsynth fluid-soundfont-gm sox libsox-fmt-all vorbis-tools python3-midiutil
                 python3-numpy) ;;
  esac
done

missing=()
for p in "${PACKAGES[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0

SUDO=""
[ "$(id -u)" -ne 0 ] && SUDO="sudo"
echo "Installing: ${missing[*]}"
export DEBIAN_FRONTEND=noninteractive
$SUDO apt-get update -qq
$SUDO apt-get install -y -qq --no-install-recommends "${missing[@]}" >/dev/null
