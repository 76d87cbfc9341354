#!/usr/bin/env bash
# Checks that every C++ file follows .clang-format. Lists the files that
# drift and fails; `bash scripts/check-format.sh --fix` reformats them.
set -euo pipefail
src=$(cd "$(dirname "$0")/.." && pwd)
cd "$src"
mapfile -t files < <(git ls-files '*.cpp' '*.h' 2>/dev/null || find . -name '*.cpp' -o -name '*.h' | grep -v '^./build')
if [ "${1:-}" = "--fix" ]; then
  clang-format -i "${files[@]}"
  exit 0
fi
drift=()
for f in "${files[@]}"; do
  clang-format --dry-run -Werror "$f" >/dev/null 2>&1 || drift+=("$f")
done
if ((${#drift[@]})); then
  echo "These files drift from .clang-format (bash scripts/check-format.sh --fix):"
  printf '  %s\n' "${drift[@]}"
  exit 1
fi
