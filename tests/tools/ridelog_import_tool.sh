#!/usr/bin/env bash
# rwtool ridelog-import: a TCX file of an example route, as the program writes it for a bike computer,
# goes into a copy of the example log as a ride on that route; a second import finds it there; a
# truncated file is named and refused; bad usage is told.
set -u
rwtool=$1
example=$2/data/example

source "$(dirname "$0")/lib/check.sh"

out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT
cp -r "$example"/. "$out/data"
mkdir "$out/rides"
"$rwtool" tcx ALV033 --data "$out/data" > "$out/rides/morning.tcx"
head -c 2000 "$out/rides/morning.tcx" > "$out/rides/cut.tcx"
rides=$("$rwtool" ridelog 1 --data "$out/data" | head -n -3 | wc -l)
named=$(grep -c ' ALV033 Big climbing day' "$out/data/RIDELOG1.LIB")

summary=$(TZ=UTC "$rwtool" ridelog-import 1 "$out/rides/morning.tcx" --data "$out/data")
check "summary" "1 new ride, 0 already in the log, 0 refused." "$(echo "$summary" | head -1)"
check "one ride more" $((rides + 1)) "$("$rwtool" ridelog 1 --data "$out/data" | head -n -3 | wc -l)"
check "the ride names its route" $((named + 1)) "$(grep -c ' ALV033 Big climbing day' "$out/data/RIDELOG1.LIB")"

again=$(TZ=UTC "$rwtool" ridelog-import 1 "$out/rides" --data "$out/data")
check "imported again" "0 new rides, 1 already in the log, 1 refused." "$(echo "$again" | head -1)"
check "truncated file named" 1 "$(echo "$again" | grep -c "cut.tcx: damaged: ")"
check "still one ride more" $((rides + 1)) "$("$rwtool" ridelog 1 --data "$out/data" | head -n -3 | wc -l)"

check "no files" 2 "$(status "$rwtool" ridelog-import 1 --data "$out/data")"
check "bad bike" 2 "$(status "$rwtool" ridelog-import 1 "$out/rides" --bike Q --data "$out/data")"
check "missing log" 1 "$(status "$rwtool" ridelog-import 7 "$out/rides" --data "$out/data")"

finish
