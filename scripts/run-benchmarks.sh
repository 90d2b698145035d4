#!/usr/bin/env bash
# Runs every benchmark of a build tree built with -DKORVALLO_BENCH=ON and prints its figures.
set -euo pipefail
build="${1:-build-release}"
status=0
for bench in "$build"/bench/bench_*; do
  [ -x "$bench" ] || continue
  echo "== $(basename "$bench")"
  "$bench" --benchmark_min_time=0.2 || status=1
done
if [ -x "$build/korvallo" ]; then
  echo "== window memory"
  bash "$(dirname "$0")/window-memory.sh" "$build/korvallo" || status=1
fi
exit $status
