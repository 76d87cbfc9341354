#!/usr/bin/env bash
# Checks that the set-up script installs everything the build used. Every
# system file that the configure step read (CMake package files), that the
# build ran or linked (compiler, Qt tools, libraries) or that a compile
# included comes from a Debian
# package; each of those packages must be in the set-up list or be pulled in
# by one of them as a hard dependency (Depends or Pre-Depends, followed to
# the end). Recommends do not count: the set-up installs without them, so a
# package reached only that way is missing on a fresh machine.
#
#   check-setup.sh BUILD_DIR [SETUP_SCRIPT]
#
# Fails naming every missing package and a file that needed it.
set -euo pipefail
build=${1:?usage: check-setup.sh BUILD_DIR [SETUP_SCRIPT]}
src=$(cd "$(dirname "$0")/.." && pwd)
setup=${2:-$src/scripts/setup.sh}

if ! command -v dpkg-query >/dev/null || ! command -v apt-cache >/dev/null; then
  echo "check-setup: not a Debian system (no dpkg or apt-cache); nothing to check"
  exit 77  # CTest reports the check as skipped
fi
[ -f "$build/build.ninja" ] && [ -f "$build/CMakeCache.txt" ] || {
  echo "check-setup: $build holds no configured build" >&2
  exit 2
}

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

mapfile -t listed < <(bash "$setup" --list)
((${#listed[@]})) || { echo "check-setup: $setup lists no packages" >&2; exit 2; }

# A compiler launcher (ccache) is the developer's own choice, not the build's.
launcher=$(sed -n 's/^CMAKE_CXX_COMPILER_LAUNCHER:[A-Z]*=//p' "$build/CMakeCache.txt")
[ -z "$launcher" ] || launcher=$(command -v "$launcher" || echo "$launcher")

{
  # Files the configure step read (build.ninja lists them to know when to
  # configure again), the libraries the links name, the compiler and tools
  # the build rules run. What CMake looked for and found but the build does
  # not use (an optional library of a find module) is not needed.
  cat "$build/build.ninja" "$build/CMakeFiles/rules.ninja" |
    grep -oE '(^|[ "=])/usr/[^ :"$]+' | sed 's/^[ "=]//'
  # Headers the compiles included.
  ninja -C "$build" -t deps 2>/dev/null | sed -n 's/^ *\(\/usr\/[^ ]*\)$/\1/p'
} | sort -u | while read -r f; do
  if [ ! -f "$f" ] || [ "$f" = "$launcher" ]; then continue; fi
  echo "$f"
  # A link (an alternative such as /usr/bin/c++) counts through what it names.
  if [ -L "$f" ]; then readlink -f "$f"; fi
done | sort -u >"$work/files"

# Owner of each file. Files that no package owns under their own name (a
# link made by the alternatives system, or a path through the merged /usr)
# are looked up by the file they resolve to, then without the /usr prefix.
dpkg-query -S $(cat "$work/files") 2>/dev/null | grep -v '^diversion by' >"$work/owned" || true
sed 's|^.*: /|/|' "$work/owned" | sort -u >"$work/found"
comm -23 "$work/files" "$work/found" >"$work/unowned"
: >"$work/unexplained"
while read -r f; do
  alt=${f#/usr}
  if owner=$(dpkg-query -S "$alt" 2>/dev/null | grep -v '^diversion by' | head -1) && [ -n "$owner" ]; then
    echo "$owner" | sed "s|: .*|: $f|" >>"$work/owned"
  elif [ -L "$f" ]; then
    :  # the file it resolves to is looked up on its own
  else
    echo "$f" >>"$work/unexplained"
  fi
done <"$work/unowned"

# package<TAB>file, one per package and file; "a, b: path" names several.
awk -F': ' '{ n = split($1, p, ", "); for (i = 1; i <= n; i++) { sub(/:.*/, "", p[i]); print p[i] "\t" $2 } }' \
  "$work/owned" | sort -u >"$work/needs"

# Everything the listed packages bring with them for certain.
apt-cache depends --recurse --no-recommends --no-suggests --no-conflicts --no-breaks \
  --no-replaces --no-enhances "${listed[@]}" 2>/dev/null |
  sed -n 's/^\([^ <][^ ]*\)$/\1/p; s/^ *\(Pre\)\?Depends: \([^< ][^ ]*\)$/\2/p' |
  sed 's/:.*//' | sort -u >"$work/allowed"
printf '%s\n' "${listed[@]}" | sort -u >>"$work/allowed"
sort -u -o "$work/allowed" "$work/allowed"

status=0
cut -f1 "$work/needs" | sort -u | comm -23 - "$work/allowed" >"$work/missing"
while read -r p; do
  f=$(awk -F'\t' -v p="$p" '$1 == p { print $2; exit }' "$work/needs")
  echo "check-setup: the build used $f from the package $p, which $(basename "$setup") neither installs nor gets through a hard dependency"
  status=1
done <"$work/missing"
while read -r f; do
  echo "check-setup: the build used $f, which no Debian package installs"
  status=1
done <"$work/unexplained"

if ((status == 0)); then
  echo "check-setup: $(wc -l <"$work/files") files from $(cut -f1 "$work/needs" | sort -u | wc -l) packages, all installed by $(basename "$setup")"
fi
exit $status
