#!/usr/bin/env bash
# rwtool listing: the exact bytes "Edit File Now" writes for example routes with landmarks, a second
# crossing and a long title, and the error and usage exits.
set -u
rwtool=$1
src=$2
data=$src/data/example
fail=0
for route in ALV033 FHS032 ALV010; do
    "$rwtool" listing "$route" --data "$data" | cmp - "$src/tests/data/sheets/$route.txt" ||
        { echo "FAIL: listing of $route differs from tests/data/sheets/$route.txt"; fail=1; }
done
"$rwtool" listing NOPE99 --data "$data" >/dev/null 2>&1; [ $? = 1 ] || { echo "FAIL: unknown route exit"; fail=1; }
"$rwtool" listing >/dev/null 2>&1; [ $? = 2 ] || { echo "FAIL: usage exit"; fail=1; }
exit $fail
