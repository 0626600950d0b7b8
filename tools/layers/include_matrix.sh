#!/usr/bin/env bash
# Counts, for every pair of folders under game/, whether the first includes the second, and lists
# the pairs that include each other both ways: tools/layers/include_matrix.sh [ROOT]
set -euo pipefail
root=${1:-$(dirname "$0")/../..}
cd "$root"
pairs=$(grep -rHo '#include "game/[a-z_]*/' game --include='*.h' --include='*.cpp' |
  sed -E 's#^game/([a-z_]+)/[^:]*:\#include "game/([a-z_]+)/#\1 \2#' |
  awk '$1 != $2' | sort -u)
echo "one-way pairs with an include: $(echo "$pairs" | grep -c . || true)"
both=$(echo "$pairs" | awk '{ seen[$1" "$2] = 1 } END { for (p in seen) { split(p, f, " ");
  if ((f[2]" "f[1]) in seen && f[1] < f[2]) print f[1] " <-> " f[2] } }' | sort)
echo "pairs that include each other both ways: $(echo "$both" | grep -c . || true)"
echo "$both"
