#!/usr/bin/env bash
# rwtool gpx and tcx on every example route: the GPX validates against the GPX 1.1 schema kept in
# tests/data, the TCX is well-formed, gpsbabel reads back the same track points, each with an elevation,
# and one route point or course point per cue; no two turn cues stand at one place; a table of routes
# gives the cues a rider must see. Checks whose program is missing are skipped with a note.
set -u
rwtool=$1
src=$2
data=$src/data/example
schema=$src/tests/data/export/gpx.xsd
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail=0
have_xmllint=$(command -v xmllint >/dev/null && echo 1)
have_gpsbabel=$(command -v gpsbabel >/dev/null && echo 1)
[ -n "$have_xmllint" ] || echo "SKIP: xmllint not installed (Debian libxml2-utils)"
[ -n "$have_gpsbabel" ] || echo "SKIP: gpsbabel not installed (Debian gpsbabel)"

# "lat,lon" of each point the file lists with the given tag, as written.
points() { grep -o "<$2 lat=\"[^\"]*\" lon=\"[^\"]*\"" "$1" | sed 's/.*lat="\([^"]*\)" lon="\([^"]*\)"/\1,\2/'; }
# "lat,lon" of each TCX Trackpoint as written.
tcx_points() {
    grep '<Trackpoint>' "$1" | sed 's/.*<LatitudeDegrees>\([^<]*\)<.*<LongitudeDegrees>\([^<]*\)<.*/\1,\2/'
}
# "lat,lon" of each point gpsbabel reads back, rounded as the file writes them.
babel_points() {
    gpsbabel "$2" -i "$1" -f "$3" -o unicsv -F - | tail -n +2 | awk -F, -v p="$4" '{printf "%.*f,%.*f\n", p, $2, p, $3}'
}

routes=$("$rwtool" routes --data "$data" | tail -n +2 | cut -c1-6)
[ -n "$routes" ] || { echo "FAIL: no example routes"; exit 1; }
for r in $routes; do
    gpx=$work/$r.gpx
    tcx=$work/$r.tcx
    "$rwtool" gpx "$r" --data "$data" >"$gpx" || { echo "FAIL: gpx $r"; fail=1; continue; }
    "$rwtool" tcx "$r" --data "$data" >"$tcx" || { echo "FAIL: tcx $r"; fail=1; continue; }
    cues=$(grep -c '<rtept ' "$gpx")
    [ "$cues" -ge 2 ] || { echo "FAIL: $r has $cues route points"; fail=1; }
    [ "$(grep -c '<CoursePoint>' "$tcx")" = "$cues" ] || { echo "FAIL: $r course points differ from route points"; fail=1; }
    [ "$(grep -c '<Trackpoint>' "$tcx")" = "$(grep -c '<trkpt ' "$gpx")" ] ||
        { echo "FAIL: $r TCX and GPX tracks differ in length"; fail=1; }
    # Both files place the track on the same points (the TCX with one more decimal).
    paste -d, <(points "$gpx" trkpt) <(tcx_points "$tcx") |
        awk -F, '{ if (($1-$3)^2 > 1e-8 || ($2-$4)^2 > 1e-8) bad=1 } END { exit bad }' ||
        { echo "FAIL: $r TCX and GPX tracks lie apart"; fail=1; }
    # An elevation on every track point, in both files.
    [ "$(grep -c '<trkpt [^>]*><ele>' "$gpx")" = "$(grep -c '<trkpt ' "$gpx")" ] ||
        { echo "FAIL: $r GPX track points without <ele>"; fail=1; }
    [ "$(grep -c '<AltitudeMeters>' "$tcx")" = "$(grep -c '<Trackpoint>\|<CoursePoint>' "$tcx")" ] ||
        { echo "FAIL: $r TCX points without <AltitudeMeters>"; fail=1; }
    # One cue per turn: two turns at the same place are a turnaround told twice.
    grep '<rtept ' "$gpx" | sed 's/.*lat="\([^"]*\)" lon="\([^"]*\)".*<name>\([A-Za-z-]*\).*/\1,\2,\3/' |
        awk -F, '$3 ~ /^(Left|Right|Slight|Straight|U-turn)$/ { if (turn && $1 "," $2 == at) bad=1; turn=1 }
                 $3 !~ /^(Left|Right|Slight|Straight|U-turn)$/ { turn=0 } { at=$1 "," $2 } END { exit bad }' ||
        { echo "FAIL: $r has two turn cues at one place"; fail=1; }
    if grep -o '<Name>[^<]*</Name>' "$tcx" | tail -n +2 | sed 's/<[^>]*>//g' | grep -q '.\{11,\}'; then
        echo "FAIL: $r has a course point name over ten characters"; fail=1
    fi
    if [ -n "$have_xmllint" ]; then
        xmllint --noout --schema "$schema" "$gpx" 2>"$work/err" || { echo "FAIL: $r GPX:"; cat "$work/err"; fail=1; }
        xmllint --noout "$tcx" 2>"$work/err" || { echo "FAIL: $r TCX:"; cat "$work/err"; fail=1; }
    fi
    if [ -n "$have_gpsbabel" ]; then
        cmp -s <(points "$gpx" trkpt) <(babel_points gpx -t "$gpx" 4) || { echo "FAIL: $r GPX track read back differs"; fail=1; }
        cmp -s <(points "$gpx" rtept) <(babel_points gpx -r "$gpx" 4) || { echo "FAIL: $r GPX route read back differs"; fail=1; }
        cmp -s <(tcx_points "$tcx") <(babel_points gtrnctr -t "$tcx" 5) || { echo "FAIL: $r TCX track read back differs"; fail=1; }
        for f in "gpx $gpx" "gtrnctr $tcx"; do
            set -- $f
            gpsbabel -t -i "$1" -f "$2" -o unicsv -F - | tail -n +2 | awk -F, '$4 == "" { bad=1 } END { exit bad }' ||
                { echo "FAIL: $r $1 track point read back without altitude"; fail=1; }
        done
        # Waypoints: the lap's start, then one per course point.
        [ "$(gpsbabel -i gtrnctr -f "$tcx" -o unicsv -F - | tail -n +3 | wc -l)" = "$cues" ] ||
            { echo "FAIL: $r TCX course points read back differ"; fail=1; }
    fi
done
# The cues a rider must see: the out-and-back turns round once, left and right as the roads go, a
# landmark passed.
while IFS='|' read -r r cue count; do
    got=$("$rwtool" gpx "$r" --data "$data" | grep -c "<rtept [^>]*>.*<name>$cue</name>")
    [ "$got" = "$count" ] || { echo "FAIL: $r has $got route points \"$cue\", expected $count"; fail=1; }
    got=$("$rwtool" tcx "$r" --data "$data" | grep -c "<Notes>$cue</Notes>")
    [ "$got" = "$count" ] || { echo "FAIL: $r has $got course points \"$cue\", expected $count"; fail=1; }
done <<'TABLE'
HBV021|U-turn at Shale Lane|1
HBV021|U-turn onto Harbor Lane|0
HBV021|Right onto Shale Lane|0
HBV021|Right onto Harbor Lane|0
HBV021|Pass Dune Lagoon Bridge|2
HBV032|Left onto Shale Lane|1
HBV032|Right onto Apricot Grade|1
HBV032|Pass Summit Rock Vista|1
OKC044|U-turn at Pine Flat Campground|1
TABLE
for r in GCB021 FHS021 OKC022; do
    [ "$("$rwtool" gpx "$r" --data "$data" | grep -c '<name>U-turn at ')" = 1 ] ||
        { echo "FAIL: $r out and back without one U-turn"; fail=1; }
done
# Courses are dated today unless a date is given.
today=$(date -u +%Y-%m-%d)
"$rwtool" tcx HBV021 --data "$data" | grep -q "<Time>${today}T08:00:00Z</Time>" ||
    { echo "FAIL: course not dated today ($today)"; fail=1; }
"$rwtool" tcx HBV021 --date 2027-05-01 --data "$data" | grep -q '<Time>2027-05-01T08:00:00Z</Time>' ||
    { echo "FAIL: --date not used"; fail=1; }
"$rwtool" tcx HBV021 --date 2027-02-30 --data "$data" >/dev/null 2>&1; [ $? = 2 ] || { echo "FAIL: bad date exit"; fail=1; }
"$rwtool" tcx NOPE99 --data "$data" >/dev/null 2>&1; [ $? = 1 ] || { echo "FAIL: unknown route exit"; fail=1; }
"$rwtool" tcx >/dev/null 2>&1; [ $? = 2 ] || { echo "FAIL: usage exit"; fail=1; }
"$rwtool" tcx SKG032 --pace 21 --data "$data" >/dev/null 2>&1; [ $? = 2 ] || { echo "FAIL: pace out of range"; fail=1; }
# A faster pace gives an earlier finish.
slow=$("$rwtool" tcx SKG032 --pace 2 --data "$data" | grep -o '<TotalTimeSeconds>[0-9]*' | grep -o '[0-9]*$')
fast=$("$rwtool" tcx SKG032 --pace 18 --data "$data" | grep -o '<TotalTimeSeconds>[0-9]*' | grep -o '[0-9]*$')
[ "$fast" -lt "$slow" ] || { echo "FAIL: pace 18 takes $fast s, pace 2 $slow s"; fail=1; }
exit $fail
