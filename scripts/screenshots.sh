#!/usr/bin/env bash
# Regenerates the README's screenshots under docs/ on a screen of their own (Xvfb). The title,
# the stage-select map and the stage turn are the game's own screenshot hook: the frame shown
# at a virtual time of a seeded run. The story line needs taps, so it is played with real X
# clicks (xdotool) and the screen read back (ImageMagick's import). Build first.
set -euo pipefail
cd "$(dirname "$0")/.."
game=${VOTEBANK_WINDOW:-build/votebank}
save=$(mktemp -d)
trap 'rm -rf "$save"' EXIT
export SDL_AUDIODRIVER=dummy

# shot NAME SECONDS [votebank options...]
shot() {
  local name=$1 after=$2
  shift 2
  xvfb-run -a -s '-screen 0 1600x900x24' "$game" --size 1600x900 --seed 1 \
    --data-dir "$save/$name" --screenshot "docs/$name.png" --after "$after" "$@"
  echo "docs/$name.png"
}

# The first story, some lines in: title, one click, then clicks the game has answered.
story() {
  exec {fd}<> <(:)
  Xvfb -displayfd "$fd" -screen 0 1600x900x24 -nolisten tcp >/dev/null 2>&1 &
  local xvfb=$! display
  read -r -t 30 -u "$fd" display
  export DISPLAY=":$display"
  coproc GAME { exec "$game" --size 1600x900 --data-dir "$save/story" --trace "$save/trace"; }
  local line="" taps=0
  until [[ $line == "scene Title"* ]]; do read -r -t 60 -u "${GAME[0]}" line; done
  xdotool mousemove 800 450 click 1
  until [[ $line == "scene DialogueScene"* ]]; do read -r -t 60 -u "${GAME[0]}" line; done
  while ((taps < ${STORY_TAPS:-7})); do
    xdotool mousemove 800 600 click 1
    read -r -t 60 -u "${GAME[0]}" line
    [[ $line == tap* ]] && taps=$((taps + 1))
  done
  import -window root docs/story.png
  kill "$GAME_PID" "$xvfb"
  echo docs/story.png
}

shot title 2
story
shot stage-select 2 --scene StageSelect
# The autopilot plays the stage, not its stories: pick a time before the first one opens.
shot stage-turn "${STAGE_TURN_AFTER:-34}" --scene Stage0 --autoplay
