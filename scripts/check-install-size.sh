#!/usr/bin/env bash
# Fails when what a player installs (the stripped program plus its assets folder) passes the
# budget, and shows where the bytes are so the largest pictures and sounds can be shrunk.
# usage: check-install-size.sh BUDGET_BYTES BINARY|none ASSET_DIR [STRIP]
set -euo pipefail
budget="$1"
binary="$2"
assets="$3"
strip_tool="${4:-strip}"

binary_bytes=0
binary_note="not counted (an instrumented build is not what ships)"
if [ "$binary" != "none" ]; then
  stripped="$(mktemp)"
  trap 'rm -f "$stripped"' EXIT
  # Debug info stays on the developer's machine; the installed program is stripped.
  "$strip_tool" -o "$stripped" "$binary"
  binary_bytes=$(stat -c %s "$stripped")
  binary_note="$binary_bytes bytes stripped ($(basename "$binary"))"
fi
asset_bytes=$(find "$assets" -type f -printf '%s\n' | awk '{s += $1} END {print s + 0}')
total=$((binary_bytes + asset_bytes))

mb() { awk -v b="$1" 'BEGIN {printf "%.2f MB", b / 1000000}'; }

echo "install size: $(mb "$total") of a $(mb "$budget") budget"
echo "  program: $binary_note"
echo "  assets:  $asset_bytes bytes in $(find "$assets" -type f | wc -l) files"
echo "by folder:"
(cd "$assets" && find . -type f -printf '%s %P\n') |
  awk '{split($2, p, "/"); top = (index($2, "/") ? p[1] "/" : $2); s[top] += $1; n[top]++}
       END {for (t in s) printf "%10d  %5d files  %s\n", s[t], n[t], t}' | sort -rn
echo "ten largest files:"
(cd "$assets" && find . -type f -printf '%s %P\n') | sort -rn |
  awk 'NR <= 10 {printf "%10d  %s\n", $1, $2}'

if [ "$total" -gt "$budget" ]; then
  echo "OVER BUDGET by $((total - budget)) bytes: shrink or share the files above" \
       "(tools/assetgen/README.md, 'Storage')." >&2
  exit 1
fi
