#!/usr/bin/env bash
# Sets everything up and starts Routewright on the example region.
# The rider's files live in ~/Routewright (or $RW_HOME), made from data/example on first start.
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
"$top/scripts/install-deps.sh"
"$top/scripts/build.sh" "$top/build"
home=${RW_HOME:-$HOME/Routewright}
if [ ! -e "$home/RWv30.INI" ]; then
  mkdir -p "$home"
  cp -rn "$top/data/example/." "$home/"
fi
# The map tiles are drawn by the build; a home made before them gets them once.
if [ ! -d "$home/TOPO" ] && [ -d "$top/build/example-maps/TOPO" ]; then
  cp -rn "$top/build/example-maps/." "$home/"
  rm -f "$home/.made"
fi
exec "$top/build/routewright" --home "$home" "$@"
