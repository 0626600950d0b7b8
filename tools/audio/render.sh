#!/usr/bin/env bash
# Renders the game's music and sound effects from their sources in this folder into
# assets/Audios/BGM and assets/Audios/SFX as Ogg Vorbis. Needs the audio tools that
# `scripts/setup.sh --audio-tools` installs; the game and its tests only need the results.
#
#   tools/audio/render.sh [NAME...]    every clip, or only the named ones
set -euo pipefail

here="$(cd "$(dirname "$0")" && pwd)"
root="$(cd "$here/../.." && pwd)"
soundfont="${SOUNDFONT:-/usr/share/sounds/sf2/FluidR3_GM.sf2}"
rate=48000   # the mixer's own rate
peak=-1.0   # dBFS after normalising; what the encoder moves stays inside -3..-0.5
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT

[ -f "$soundfont" ] || { echo "no soundfont at $soundfont (scripts/setup.sh --audio-tools)" >&2; exit 1; }

bgm="$root/assets/Audios/BGM"
sfx="$root/assets/Audios/SFX"
mkdir -p "$bgm" "$sfx"

wanted() { [ $# -eq 0 ] || [[ " $* " == *" $NAME "* ]]; }

encode() {  # wav out.ogg
    sox -V1 "$1" -b 16 "$work/norm.wav" gain -n "$peak"
    oggenc -Q -q 5 -o "$2" "$work/norm.wav"
}

/usr/bin/python3 "$here/compose.py" "$work/mid"
/usr/bin/python3 "$here/sfx.py" "$work/sfx"

# Music and stingers: FluidSynth, then a seamless loop cut from the middle pass.
while IFS=$'\t' read -r NAME loop seconds folder; do
    wanted "$@" || continue
    fluidsynth -ni -q -R 1 -C 0 -g 0.6 -r "$rate" -O float -F "$work/$NAME.wav" \
        "$soundfont" "$work/mid/$NAME.mid"
    if [ "$loop" = 1 ]; then
        samples=$(/usr/bin/python3 -c "print(round($seconds * $rate))")
        sox -V1 "$work/$NAME.wav" "$work/cut.wav" trim "${samples}s" "${samples}s"
    else
        # A stinger ends where its reverb has died away, with a short fade.
        sox -V1 "$work/$NAME.wav" "$work/tail.wav" reverse silence 1 0.02 -60d reverse
        sox -V1 "$work/tail.wav" "$work/cut.wav" fade t 0 -0 0.08
    fi
    out="$([ "$folder" = BGM ] && echo "$bgm" || echo "$sfx")/$NAME.ogg"
    encode "$work/cut.wav" "$out"
    echo "$out"
done < <(/usr/bin/python3 -c "
import json
for name, t in json.load(open('$work/mid/tunes.json')).items():
    print(name, int(t['loop']), t.get('seconds', 0), t['folder'], sep='\t')")

# Synthesised effects.
for wav in "$work"/sfx/*.wav; do
    NAME="$(basename "$wav" .wav)"
    wanted "$@" || continue
    encode "$wav" "$sfx/$NAME.ogg"
    echo "$sfx/$NAME.ogg"
done
