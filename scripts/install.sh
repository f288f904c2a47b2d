#!/usr/bin/env bash
# Installs the Debian packages the game needs to build, run and test; does
# nothing when every one of them is already there.
set -euo pipefail

packages=(
  build-essential cmake pkg-config
  qt6-base-dev qt6-base-dev-tools qt6-translations-l10n qt6-l10n-tools qt6-svg-dev
  libgtest-dev googletest libgmock-dev libbenchmark-dev
  libsimpleini-dev libzip-dev libxcb1-dev libxcb-damage0-dev
  fonts-liberation fonts-dejavu-core
  fonts-wqy-microhei  # CJK glyphs, for the game in Chinese
  xvfb clang libclang-rt-14-dev clang-format
  desktop-file-utils appstream dpkg-dev groff-base lintian
)

missing=()
for package in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q 'install ok installed'; then
    missing+=("$package")
  fi
done
[ ${#missing[@]} -eq 0 ] && exit 0

echo "Installing: ${missing[*]}"
sudo=""
[ "$(id -u)" -ne 0 ] && sudo="sudo"
export DEBIAN_FRONTEND=noninteractive
$sudo apt-get update -q
$sudo apt-get install -y -q --no-install-recommends "${missing[@]}"
