#!/usr/bin/env bash
# rwtool roads --dump: the points of a road after densification, and the error and usage exits.
set -u
rwtool=$1
src=$2
data=$src/tests/data/roads
source "$(dirname "$0")/lib/check.sh"

# Road 13 crosses Y 37.2125 once and ends exactly on X 122.2000, which adds no point there.
expected='1,11,122.1920,37.2120,0.0000,80.0
2,-1,122.1930,37.2125,0.0698,85.0
3,12,122.1950,37.2135,0.2100,95.0
4,0,122.1980,37.2160,0.0000,0.0
5,14,122.2000,37.2190,0.7000,140.0'
check "dump of road 13" "$expected" "$("$rwtool" roads --dump 13 --data "$data/good")"

# A listed entry without points prints nothing.
out=$("$rwtool" roads --dump 14 --data "$data/good"); rc=$?
check "entry without points" "0:" "$rc:$out"

tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
cp "$data/good/ROADS3a.LIB" "$tmp/ROADS3a.LIB"
cp "$data/bad_b_count_past_end.LIB" "$tmp/ROADS3b.LIB"
err=$("$rwtool" roads --dump 11 --data "$tmp" 2>&1 >/dev/null); rc=$?
check "faulty points file" "1:Cannot use $tmp/ROADS3b.LIB file: it is damaged.
Line 11: road 12 lists 5 points but the file ends after 3 of them" "$rc:$err"

err=$("$rwtool" roads --dump 99 --data "$data/good" 2>&1 >/dev/null); rc=$?
check "unknown road" "1:Road 99 is not in the road database." "$rc:$err"

for args in "roads" "roads --dump" "roads --dump x" "roads --dump 11 extra"; do
    "$rwtool" $args --data "$data/good" >/dev/null 2>&1; rc=$?
    check "usage: $args" "2" "$rc"
done
finish
