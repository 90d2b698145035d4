#!/usr/bin/env bash
# The long reliability runs (`make soak`): the kill test, every fuzz target and the monkey,
# with counts from the environment. BUILD is a configured build tree (sanitizers on for the
# fuzz targets and the monkey); a clang with libFuzzer also runs the targets under libFuzzer.
# Usage: soak.sh BUILD   with KILLS, FUZZ_RUNS, MONKEY_SEEDS, MONKEY_ACTIONS in the environment
set -euo pipefail
build="$1"
kills="${KILLS:-200}"
fuzz_runs="${FUZZ_RUNS:-20000}"
monkey_seeds="${MONKEY_SEEDS:-10}"
monkey_actions="${MONKEY_ACTIONS:-20000}"
here="$(cd "$(dirname "$0")" && pwd)"
export SDL_AUDIODRIVER=dummy SDL_VIDEODRIVER=dummy

echo "== kill test: $kills kills"
bash "$here/kill_test.sh" "$build/korvallo" "$build/reliability-data/soak-kill" "$kills" 1 1500

echo "== Ludo match kill test: $kills kills"
bash "$here/ludo_resume_kill_test.sh" "$build/korvallo" "$build/reliability-data/soak-ludo-kill" \
    "$kills" 1

echo "== fuzz targets: $fuzz_runs executions each (seeded mutation loop)"
for target in "$build"/tests/reliability/fuzz_*; do
  case "$target" in *_seeds) continue ;; esac
  "$target" --runs "$fuzz_runs" --seed 1 2> >(grep -v '^libpng' >&2)
done

echo "== monkey: $monkey_seeds seeds of $monkey_actions actions"
for seed in $(seq 1 "$monkey_seeds"); do
  "$build/tests/reliability/korvallo_monkey" --actions "$monkey_actions" --seed "$seed"
done

if command -v clang++ > /dev/null; then
  echo "== libFuzzer: $fuzz_runs executions each"
  fuzz_build="$build-libfuzzer"
  targets=()
  for src in "$here"/fuzz/fuzz_*.cpp; do
    targets+=("$(basename "$src" .cpp | sed 's/^fuzz_//')")
  done
  build_targets=()
  for target in "${targets[@]}"; do
    build_targets+=("fuzz_$target" "fuzz_${target}_seeds")
  done
  if CC=clang CXX=clang++ cmake -S "$here/../.." -B "$fuzz_build" -DCMAKE_BUILD_TYPE=RelWithDebInfo \
        -DKORVALLO_SANITIZE=ON -DKORVALLO_LIBFUZZER=ON -DKORVALLO_BENCH=OFF > "$fuzz_build.log" 2>&1 &&
     cmake --build "$fuzz_build" -j "${JOBS:-4}" --target "${build_targets[@]}" \
        >> "$fuzz_build.log" 2>&1; then
    for target in "${targets[@]}"; do
      corpus="$fuzz_build/corpus/$target"
      "$fuzz_build/tests/reliability/fuzz_${target}_seeds" --write-seeds "$corpus"
      "$fuzz_build/tests/reliability/fuzz_$target" -runs="$fuzz_runs" -max_len=65536 "$corpus" \
          2>&1 | grep -E '^(Done|#[0-9]+ +DONE)|ERROR|SUMMARY' || true
    done
  else
    echo "libFuzzer build failed; see $fuzz_build.log (the mutation loop above still ran)"
  fi
fi
echo "== soak done"
