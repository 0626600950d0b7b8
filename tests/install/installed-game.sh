#!/usr/bin/env bash
# Installs a build into a fresh prefix and runs the installed programs from a folder of their
# own: they must find the installed assets (not the source tree's), draw the game's first
# screen and keep the saves under $XDG_DATA_HOME/votebank.
#   tests/install/installed-game.sh BUILD_DIR
set -euo pipefail
build=$(cd "$1" && pwd)
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
prefix=$tmp/prefix
cmake --install "$build" --prefix "$prefix" >/dev/null

fail() { echo "installed game: $*" >&2; exit 1; }
for f in bin/votebank bin/votebank-sim share/applications/votebank.desktop \
         share/metainfo/votebank.metainfo.xml share/icons/hicolor/256x256/apps/votebank.png \
         share/icons/hicolor/scalable/apps/votebank.svg share/votebank/assets/data/game.json; do
  [ -e "$prefix/$f" ] || fail "$f is not installed"
done
grep -q '^Exec=votebank$' "$prefix/share/applications/votebank.desktop" || fail "desktop entry"

mkdir "$tmp/elsewhere"
cd "$tmp/elsewhere"
export HOME=$tmp/home XDG_DATA_HOME=$tmp/xdg
unset VOTEBANK_DATA_DIR

"$prefix/bin/votebank-sim" check-content >out.txt || fail "check-content: $(cat out.txt)"
grep -qF "($prefix/share/votebank/assets/data)" out.txt || fail "content not the installed: $(cat out.txt)"

"$prefix/bin/votebank" --seed 1 --screenshot shot.png --after 3 2>err.txt ||
  fail "the game did not run: $(cat err.txt)"
[ -s shot.png ] || fail "no screenshot"
[ "$(head -c 8 shot.png | od -An -tx1 | tr -d ' ')" = 89504e470d0a1a0a ] || fail "not a PNG"
[ -d "$XDG_DATA_HOME/votebank" ] || fail "nothing saved under \$XDG_DATA_HOME/votebank"
[ -z "$(ls -A "$tmp/elsewhere" | grep -v -e '^shot.png$' -e '^out.txt$' -e '^err.txt$')" ] ||
  fail "wrote into the working folder: $(ls -A)"

# The installed content is the one played: broken, the game says so and stops.
echo '{' >"$prefix/share/votebank/assets/data/game.json"
if "$prefix/bin/votebank" --seed 1 --screenshot broken.png --after 1 2>err.txt; then
  fail "a broken installed content was not noticed"
fi
grep -qF "$prefix/share/votebank/assets/data" err.txt || fail "the error names no installed file: $(cat err.txt)"
echo "installed game: OK ($prefix)"
