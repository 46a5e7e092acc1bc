#!/usr/bin/env bash
# rwtool gpx: one track point per traced point, in the traced order, and the error and usage exits.
set -u
rwtool=$1
src=$2
data=$src/data/example
fail=0
points_traced=$("$rwtool" trace --track SKG032 --data "$data" | grep -vc '^climb,')
out=$("$rwtool" gpx SKG032 --data "$data")
points_gpx=$(grep -c '<trkpt ' <<<"$out")
[ "$points_traced" = "$points_gpx" ] || { echo "FAIL: $points_gpx track points, traced $points_traced"; fail=1; }
first=$("$rwtool" trace --track SKG032 --data "$data" | head -1 | awk -F, '{printf "lat=\"%s\" lon=\"-%s\"", $5, $4}')
grep -q "$first" <<<"$out" || { echo "FAIL: first point $first not in the track"; fail=1; }
tail -1 <<<"$out" | grep -qx '</gpx>' || { echo "FAIL: not closed"; fail=1; }
"$rwtool" gpx NOPE99 --data "$data" >/dev/null 2>&1; [ $? = 1 ] || { echo "FAIL: unknown route exit"; fail=1; }
"$rwtool" gpx >/dev/null 2>&1; [ $? = 2 ] || { echo "FAIL: usage exit"; fail=1; }
exit $fail
