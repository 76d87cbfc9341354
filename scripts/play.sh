#!/usr/bin/env bash
# Builds Lumbra and starts the game.
set -euo pipefail
src=$(cd "$(dirname "$0")/.." && pwd)
build=${LUMBRA_BUILD:-$src/build}
bash "$src/scripts/build.sh"
exec "$build/app/lumbra" "$@"
