#!/usr/bin/env bash
# rwtool route and rwtool loop on the example region: the route text they print is taken by rwtool
# import and traces to the miles their summary gives; bad points and impossible loops are refused.
set -u
rwtool=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cp "$2"/data/example/ROADS3a.LIB "$2"/data/example/ROADS3b.LIB "$2"/data/example/START.LIB \
    "$2"/data/example/ROUTES3.LIB "$work"/

source "$(dirname "$0")/lib/check.sh"

# The last cumulative distance of a traced route, as its track gives it, to two decimals.
traced_miles() {
    "$rwtool" trace --track "$1" --data "$work" | tail -2 | head -1 | cut -d, -f6 | xargs printf '%.2f'
}

# A way across the region: Sycamore Canyon Road at its first crossing to Chapel Canyon Road.
for prefer in short flat quiet; do
    "$rwtool" route 19:15 60:66 --prefer "$prefer" --data "$work" >"$work/way.txt" 2>"$work/way.err"
    check "route --prefer $prefer succeeds" 0 $?
    summary=$(cat "$work/way.err")
    number=${summary%%:*}
    check "route --prefer $prefer prints route text with its number" "$number" \
        "$(sed -n 2p "$work/way.txt" | cut -d, -f1)"
    "$rwtool" import --number "W${prefer^^}" --data "$work" <"$work/way.txt" >/dev/null
    check "route --prefer $prefer is imported" 0 $?
    miles=$(sed 's/^[^:]*: \([0-9.]*\) miles.*/\1/' <<<"$summary")
    check "route --prefer $prefer traces to its summary's miles" "$miles" "$(traced_miles "W${prefer^^}")"
done

# A number imported as typed is found as typed and in capitals, though the routes file reads it back in
# capitals.
"$rwtool" route 19:15 60:66 --data "$work" 2>/dev/null | "$rwtool" import --number Wmixed --data "$work" >/dev/null
check "a mixed-case number is imported" 0 $?
check "trace finds the number as typed" 0 "$(status "$rwtool" trace Wmixed --data "$work")"
check "trace finds it in capitals" 0 "$(status "$rwtool" trace WMIXED --data "$work")"

# Through a via point, and the climbing of the least-climbing way is no more than the shortest's.
check "route with a via point" 0 "$(status "$rwtool" route 19:15 60:66 --via 19:32 --data "$work")"
feet() { "$rwtool" route 19:15 60:66 --prefer "$1" --data "$work" 2>&1 >/dev/null | sed 's/.* \([0-9]*\)\. ft.*/\1/'; }
[ "$(feet flat)" -le "$(feet short)" ] || check "flat climbs no more than short" "<= $(feet short)" "$(feet flat)"

# Loops: each within 10 % of the distance asked, each imported under its own number.
"$rwtool" loop 19:15 --miles 30 --data "$work" >"$work/loops.txt" 2>"$work/loops.err"
check "loop succeeds" 0 $?
count=$(wc -l <"$work/loops.err")
[ "$count" -ge 2 ] || check "at least two loops proposed" ">= 2" "$count"
while read -r line; do
    miles=$(sed 's/^[^:]*: \([0-9.]*\) miles.*/\1/' <<<"$line")
    awk -v m="$miles" 'BEGIN { exit !(m >= 27 && m <= 33) }' || check "loop within 10 % of 30 miles" "27..33" "$miles"
    grep -q "% on roads ridden before" <<<"$line" || check "loop summary gives the reuse share" "share" "$line"
done <"$work/loops.err"
check "loops have different numbers" "$count" "$(grep -c '^AAA' "$work/loops.txt")"
"$rwtool" import --number LOOP1 --data "$work" <"$work/loops.txt" >/dev/null
check "the first loop is imported" 0 $?
first=$(head -1 "$work/loops.err" | sed 's/^[^:]*: \([0-9.]*\) miles.*/\1/')
check "the first loop traces to its miles" "$first" "$(traced_miles LOOP1)"

# Refusals: a point that is no ROAD:ID is bad usage; a crossroad the road lacks, and a loop the
# region cannot give, are errors with a message.
check "a malformed point is bad usage" 2 "$(status "$rwtool" route 19x 60:66 --data "$work")"
check "a crossroad the road lacks is an error" 1 "$(status "$rwtool" route 19:99 60:66 --data "$work")"
msg=$("$rwtool" route 19:99 60:66 --data "$work" 2>&1 >/dev/null)
grep -q "has no crossroad or landmark 99" <<<"$msg" || check "the message names the missing crossroad" "99" "$msg"
check "a loop too long for the region is an error" 1 "$(status "$rwtool" loop 19:15 --miles 900 --data "$work")"
check "a loop without --miles is bad usage" 2 "$(status "$rwtool" loop 19:15 --data "$work")"

finish
