#!/usr/bin/env bash
# Installs what a fresh Debian machine lacks to build, test and run Routewright; with package names as
# arguments, installs those instead (scripts/install-fuzz-deps.sh does).
set -euo pipefail
packages=("$@")
[ ${#packages[@]} -gt 0 ] || packages=(
  g++ cmake ninja-build ccache pkg-config clang-format
  qt6-base-dev libqt6printsupport6 qt6-qpa-plugins libgl-dev
  googletest libgtest-dev libbenchmark-dev libgif-dev
  fonts-liberation2 xvfb xauth imagemagick poppler-utils python3
  cups printer-driver-cups-pdf
  libxml2-utils gpsbabel desktop-file-utils appstream
  dpkg-dev file xdotool
  libosmium2-dev libprotozero-dev zlib1g-dev libbz2-dev libexpat1-dev liblz4-dev
)
missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
  SUDO=""
  [ "$(id -u)" -ne 0 ] && SUDO="sudo"
  export DEBIAN_FRONTEND=noninteractive
  $SUDO apt-get update -qq
  $SUDO apt-get install -y -qq "${missing[@]}"
fi
