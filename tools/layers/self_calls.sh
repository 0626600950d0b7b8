#!/usr/bin/env bash
# Counts the look-ups of a single instance (X::self() calls, not their definitions) in game/,
# in total, per class and in how many files: tools/layers/self_calls.sh [ROOT]
set -euo pipefail
root=${1:-$(dirname "$0")/../..}
cd "$root"
calls=$(grep -rHE '::self\(\)' game --include='*.h' --include='*.cpp' |
  grep -vE '::self\(\) *(const *)?\{' |
  grep -oE '^[^:]*:|[A-Z][A-Za-z_0-9]*::self\(\)' |
  awk '/:$/ { file = $0; next } { print file $0 }' || true)
echo "self() calls: $(echo "$calls" | grep -c . || true) in $(echo "$calls" | cut -d: -f1 | sort -u | grep -c . || true) files"
echo "$calls" | sed -E 's/^[^:]*://' | sort | uniq -c | sort -rn
