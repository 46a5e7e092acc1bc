#!/usr/bin/env bash
# One-way streets from an import: ONEWAY.LIB beside the road files, and a stored route that rides one
# the wrong way still traces and exports, with a warning naming the street on standard error.
set -u
rwtool=$1
src=$2
source "$(dirname "$0")/lib/check.sh"

tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
"$rwtool" import-osm "$src/tests/data/osm/oneway.osm" --out "$tmp" >"$tmp/report" 2>&1
check "import: status" "0" "$?"
grep -q "one-way roads" "$tmp/report" || check "import: one-way roads counted" "one-way roads" "$(cat "$tmp/report")"
# Roads are numbered by name: 11 Canal Street, 13 Harbor Lane, 16 Quarry Road.
check "Harbor Lane listed forward" "   13 forward" "$(tr -d '\r' < "$tmp/ONEWAY.LIB" | grep '^   13 ')"

route() {  # number, title, entries: one stored route in the routes file's layout
    printf '%-80s\r\n%s,%8.1f miles,%8s feet,%4d points\r\n' "$2" "$1" 0 "0." $(($# - 1))
    shift 2
    for e in "$@" 9999; do printf '%5d' "$e"; done
    printf '\r\n'
}
{ route WRONG1 "Up Harbor Lane" 13 16 11; route RIGHT1 "Down Harbor Lane" 13 11 16; } > "$tmp/ROUTES3.LIB"

warning="Warning: Harbor Lane is one-way, and this route rides it the wrong way."
for cmd in trace gpx tcx; do
    "$rwtool" $cmd WRONG1 --data "$tmp" >"$tmp/out" 2>"$tmp/err"
    check "$cmd against the one way: status" "0" "$?"
    check "$cmd against the one way: warning" "$warning" "$(cat "$tmp/err")"
    [ -s "$tmp/out" ] || check "$cmd against the one way: output" "something" ""
    "$rwtool" $cmd RIGHT1 --data "$tmp" >/dev/null 2>"$tmp/err"
    check "$cmd with the one way: no warning" "" "$(cat "$tmp/err")"
done

# A damaged line stops every command with the file and the line.
printf '# head\r\n   13 sideways\r\n' > "$tmp/ONEWAY.LIB"
"$rwtool" trace RIGHT1 --data "$tmp" >/dev/null 2>"$tmp/err"
check "damaged file: status" "1" "$?"
grep -q 'ONEWAY.LIB file: it is damaged' "$tmp/err" && grep -q 'Line 2: "sideways" is no direction' "$tmp/err" ||
    check "damaged file: message" "the file and its line" "$(cat "$tmp/err")"
finish
