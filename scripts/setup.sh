#!/usr/bin/env bash
# Installs what Lumbra needs to build and test on Debian 12. Quiet and quick
# when everything is already there; asks apt-get only for what is missing.
set -euo pipefail

packages=(
  cmake g++ ninja-build pkg-config
  qt6-base-dev qt6-base-dev-tools qt6-charts-dev libpulse-dev qt6-svg-dev
  libqt6svg6 qt6-qpa-plugins libgl-dev libqt6opengl6-dev
  libbenchmark-dev
  fonts-dejavu-core
  desktop-file-utils appstream dpkg-dev file
  clang-format
)

# The list is the one place that says what the build needs; the test
# command's package check reads it from here.
if [ "${1:-}" = --list ]; then
  printf '%s\n' "${packages[@]}"
  exit 0
fi

missing=()
for p in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed'; then
    missing+=("$p")
  fi
done

if ((${#missing[@]})); then
  echo "Installing: ${missing[*]}"
  sudo_cmd=()
  [ "$(id -u)" -eq 0 ] || sudo_cmd=(sudo)
  export DEBIAN_FRONTEND=noninteractive
  "${sudo_cmd[@]}" apt-get update -qq
  "${sudo_cmd[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}" >/dev/null
fi
