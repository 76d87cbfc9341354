#!/usr/bin/env bash
# Configures and builds Lumbra out of the source tree, in build/ (or $LUMBRA_BUILD).
set -euo pipefail
src=$(cd "$(dirname "$0")/.." && pwd)
build=${LUMBRA_BUILD:-$src/build}
bash "$src/scripts/setup.sh"
if [ ! -f "$build/build.ninja" ]; then
  cmake -S "$src" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
fi
cmake --build "$build" -- -j"$(nproc)"
