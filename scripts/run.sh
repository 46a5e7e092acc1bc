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
exec "$top/build/routewright" --home "$home" "$@"
