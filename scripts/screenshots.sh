#!/usr/bin/env bash
# Draws the README's screenshots under docs/ again: the screen catalogue's seeded first run
# on SDL's offscreen display (the same pictures as under Xvfb), and a few of its states copied
# at 1280x720. Build first.
set -euo pipefail
cd "$(dirname "$0")/.."
game=${VOTEBANK_WINDOW:-build/votebank}
out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT
export SDL_AUDIODRIVER=dummy
# The catalogue's own exit code is about layout problems, not about its pictures.
SDL_VIDEODRIVER=offscreen "$game" --seed 1 --catalogue "$out" >/dev/null || true

# shot NAME STATE: docs/NAME.png from the catalogue's STATE.png
shot() {
  # Without the time chunks, so an unchanged screen gives the same file.
  convert "$out/$2.png" -resize 1280x720 -define png:exclude-chunks=date,time "docs/$1.png"
  echo "docs/$1.png ($2)"
}
shot title Title
shot story "${STORY_STATE:-Story03-Speaker}"
shot stage-select StageSelect-FirstVisit
shot stage-turn "${TURN_STATE:-Stage-OccupyPanel}"
shot tutorial "${LESSON_STATE:-Stage-Lesson-ROLL_DICE}"
shot voting-result Stage-VotingResultPanel-Won
