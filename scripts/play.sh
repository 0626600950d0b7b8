#!/usr/bin/env bash
# Sets everything up, builds, and starts the game.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh
scripts/build.sh build
if [ -x build/votebank ]; then
  exec build/votebank "$@"
fi
exec build/votebank-sim play "$@"
