#!/usr/bin/env bash
# Builds Lumbra and runs every test (headless: windows use the offscreen platform).
set -euo pipefail
src=$(cd "$(dirname "$0")/.." && pwd)
build=${LUMBRA_BUILD:-$src/build}
bash "$src/scripts/build.sh"
cd "$build"
QT_QPA_PLATFORM=offscreen ctest --output-on-failure -j"$(nproc)"
