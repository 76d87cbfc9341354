#!/usr/bin/env bash
# Builds the fuzz targets with clang (in $LUMBRA_BUILD/fuzz) and runs each
# for a while, starting from the seeds in fuzz/seeds and the corpus of
# earlier runs. Not part of the test command.
#
#   fuzz.sh [SECONDS per target, default 60] [TARGET ...]
#
# A finding stops its target and is kept in $LUMBRA_BUILD/fuzz/findings;
# the script then fails naming it.
set -euo pipefail
src=$(cd "$(dirname "$0")/.." && pwd)
build=${LUMBRA_BUILD:-$src/build}/fuzz
seconds=${1:-60}
shift || true
targets=("$@")
((${#targets[@]})) || targets=(fuzz_custom_game fuzz_score_line fuzz_date fuzz_fav_line fuzz_deal_number fuzz_play fuzz_unfinished_game)

command -v clang++ >/dev/null || { echo "fuzz.sh: needs clang (apt-get install clang)" >&2; exit 2; }
if [ ! -f "$build/build.ninja" ]; then
  CC=clang CXX=clang++ cmake -S "$src" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DLUMBRA_FUZZ=ON >/dev/null
fi
cmake --build "$build" --target "${targets[@]}" -- -j"$(nproc)"

mkdir -p "$build/findings"
failed=()
for t in "${targets[@]}"; do
  corpus=$build/corpus/$t
  mkdir -p "$corpus"
  echo "== $t, $seconds s"
  if ! "$build/fuzz/$t" -max_total_time="$seconds" -print_final_stats=1 -timeout=10 \
      -artifact_prefix="$build/findings/$t-" "$corpus" "$src/fuzz/seeds/$t" 2>"$build/$t.log"; then
    failed+=("$t")
    tail -n 40 "$build/$t.log" >&2
  fi
  grep -E '^stat::number_of_executed_units|^#[0-9]+ *DONE' "$build/$t.log" || true
done
if ((${#failed[@]})); then
  echo "fuzz.sh: findings in ${failed[*]} (see $build/findings)" >&2
  exit 1
fi
echo "fuzz.sh: nothing found"
