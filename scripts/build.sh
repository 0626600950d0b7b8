#!/usr/bin/env bash
# Configures and builds one build folder: scripts/build.sh DIR [cmake options...]
set -euo pipefail
cd "$(dirname "$0")/.."
dir=${1:-build}; shift || true
werror=OFF
[ "${CI:-}" = "true" ] && werror=ON
cmake -S . -B "$dir" -G Ninja -DVOTEBANK_WERROR=$werror "$@" >/dev/null
cmake --build "$dir" --parallel "${VOTEBANK_JOBS:-$(nproc)}"
