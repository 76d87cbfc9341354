#!/usr/bin/env bash
# Builds Lumbra, checks that every source follows .clang-format, and runs
# every test (headless: windows use the offscreen platform),
# then the engine's tests once more in a build with the address and
# undefined-behaviour sanitizers (in $LUMBRA_BUILD/sanitize; only the engine
# and its test are built there).
set -euo pipefail
src=$(cd "$(dirname "$0")/.." && pwd)
build=${LUMBRA_BUILD:-$src/build}
bash "$src/scripts/build.sh"
bash "$src/scripts/check-format.sh"
cd "$build"
QT_QPA_PLATFORM=offscreen ctest --output-on-failure -j"$(nproc)"

san=$build/sanitize
if [ ! -f "$san/build.ninja" ]; then
  cmake -S "$src" -B "$san" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DLUMBRA_SANITIZE=ON >/dev/null
fi
cmake --build "$san" --target test_engine -- -j"$(nproc)"
cd "$san"
ctest --output-on-failure -R '^engine$'
