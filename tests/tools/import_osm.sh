#!/usr/bin/env bash
# rwtool import-osm: the hand-made region with a made-up elevation tile gives road files the program
# loads and traces; bad input ends with a message, exit status 1 and an output folder left as it was.
set -u
rwtool=$1
src=$2
fixture=$src/tests/data/osm/region.osm
source "$(dirname "$0")/lib/check.sh"

tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
mkdir -p "$tmp/dem" "$tmp/empty" "$tmp/broken"
# N37W122: 1300 m at the north-west corner, one metre less a sample southward, two more eastward.
python3 - "$tmp/dem/N37W122.hgt" <<'PY'
import struct, sys
n = 1201
with open(sys.argv[1], "wb") as f:
    for r in range(n):
        f.write(struct.pack(">%dh" % n, *[1300 - r + 2 * c for c in range(n)]))
PY
head -c 1000 "$tmp/dem/N37W122.hgt" > "$tmp/broken/N37W122.hgt"

out=$("$rwtool" import-osm "$fixture" --dem "$tmp/dem" --out "$tmp/region"); rc=$?
check "import exit" "0" "$rc"
check "kept and left out" "Kept:
  5 ways
  6 roads" "$(head -3 <<<"$out")"
for line in "  1 motorway" "  1 private or no access" "  1 not a riding road class" "  1 landmarks" "  1 areas" \
            "  2 start locations" "  1 names shortened to 25 characters" "  2 roads split to fit the files"; do
    grep -qxF -- "$line" <<<"$out" || check "report line" "$line" "(missing)"
done
check "files written" "ONEWAY.LIB ROADS3a.LIB ROADS3b.LIB ROUTES3.LIB RWv30.INI START.LIB" "$(cd "$tmp/region" && LC_ALL=C ls | tr '\n' ' ' | sed 's/ $//')"
check "start locations" "$(printf 'SPR  Springfield\r\nTRL  Trailhead Parking\r')" "$(cat "$tmp/region/START.LIB")"

# The program's own reader takes the files: a road's points print after densification.
main=$(grep -a 'Main Street' "$tmp/region/ROADS3a.LIB" | cut -c1-4 | tr -d ' ')
dump=$("$rwtool" roads --dump "$main" --data "$tmp/region"); rc=$?
check "dump exit" "0" "$rc"
check "Main Street starts at node 1" "1,121.9500,37.2500" "$(head -1 <<<"$dump" | cut -d, -f1,3,4)"

# A route on the imported region traces, predicts and prints: River Road from its first meeting with
# Main Street to its second, then Main Street west to the ridge road.
number() { grep -a "$1" "$tmp/region/ROADS3a.LIB" | cut -c1-4 | tr -d ' '; }
river=$(number 'River Road'); ridge=$(number 'Old Ridge Mtn')
printf 'River and Main\r\nOSM001,   0.0 miles,     0. feet,   5 points\r\n%5d%5d%5d%5d 9999\r\n' \
    "$river" "$main" "-$main" "$ridge" > "$tmp/route.txt"
"$rwtool" import --data "$tmp/region" < "$tmp/route.txt" >/dev/null; rc=$?
check "route imported" "0" "$rc"
listing=$("$rwtool" trace OSM001 --data "$tmp/region"); rc=$?
check "route traced" "0" "$rc"
# 3.45 + 2.75 + 3.45 miles on River Road, 2 x 2.75 on Main Street; 120 + 60 m of climbing (590.6 ft),
# less the smoothing of the profile where the roads turn on the tile's plane.
check "traced distance and climbing" " 15.16    589." "$(tail -1 <<<"$listing" | cut -c1-14)"
check "prediction" "0" "$(status "$rwtool" predict 15.16 591)"
"$rwtool" sheet OSM001 --type plan --out "$tmp/sheet.pdf" --data "$tmp/region"; rc=$?
check "route sheet printed" "0:PDF" "$rc:$(head -c 4 "$tmp/sheet.pdf" 2>/dev/null | tail -c 3)"

# A settings file already in the folder is left alone; when its path$ sends the program to another
# folder, the rider is told which. Relative paths are taken from the folder, in any letter case.
mkdir -p "$tmp/other"
while IFS='|' read -r what path warned; do
    mkdir -p "$tmp/again"
    sed "s#^path\\$ .*#path\$      = $path\r#" "$tmp/region/RWv30.INI" > "$tmp/again/RWv30.INI"
    cp "$tmp/again/RWv30.INI" "$tmp/ini.before"
    err=$("$rwtool" import-osm "$fixture" --dem "$tmp/dem" --out "$tmp/again" 2>&1 >/dev/null); rc=$?
    check "$what: status" "0" "$rc"
    check "$what: settings kept" "same" "$(cmp -s "$tmp/ini.before" "$tmp/again/RWv30.INI" && echo same)"
    if [ "$warned" = yes ]; then
        grep -qF "reads its roads from $tmp/other/" <<<"$err" || check "$what: warning" "names $tmp/other/" "$err"
    else
        check "$what: no warning" "" "$err"
    fi
done <<EOF2
the folder itself|./|no
the folder by its full path|$tmp/again/|no
the folder in other letters|../AGAIN|no
another folder|../other/|yes
another folder by its full path|$tmp/other|yes
EOF2

# Bad input: message, status 1, and the folder holds what it held, byte for byte, with nothing added.
cp -r "$tmp/region" "$tmp/kept"
snapshot() { (cd "$1" && LC_ALL=C ls -A && sha256sum -- *); }
before=$(snapshot "$tmp/kept")
printf 'not an extract\n' > "$tmp/text.osm"
head -c 1500 "$fixture" > "$tmp/truncated.osm"
printf '<?xml version="1.0"?>\n<osm version="0.6">\n<node id="1" lat="37.2" lon="-121.8"/>\n</osm>\n' > "$tmp/noroads.osm"
cp "$fixture" "$tmp/region.txt"
# A 20 MB comment packed into a few kilobytes.
python3 -c 'import gzip,sys; gzip.open(sys.argv[1],"wb").write(b"<osm version=\"0.6\"><!--" + b"x" * (20 << 20) + b"--></osm>")' "$tmp/bomb.osm.gz"
while IFS='|' read -r what args message; do
    err=$(eval "\"$rwtool\" import-osm $args --out \"$tmp/kept\"" 2>&1 >/dev/null); rc=$?
    check "$what: status" "1" "$rc"
    grep -qF -- "$message" <<<"$err" || check "$what: message" "$message" "$err"
    check "$what: folder untouched" "$before" "$(snapshot "$tmp/kept")"
done <<EOF2
non-OSM file|"$tmp/text.osm"|cannot be read as OpenStreetMap data
truncated file|"$tmp/truncated.osm"|cannot be read as OpenStreetMap data
unknown kind of file|"$tmp/region.txt"|is not named as an OpenStreetMap file
missing file|"$tmp/none.osm.pbf"|does not exist
missing tile|"$fixture" --dem "$tmp/empty"|The elevation tile N37W122.hgt is missing from
corrupt tile|"$fixture" --dem "$tmp/broken"|is not an SRTM elevation tile
missing elevation folder|"$fixture" --dem "$tmp/nowhere"|The elevation folder $tmp/nowhere does not exist.
elevation folder that is a file|"$fixture" --dem "$tmp/dem/N37W122.hgt"|The elevation folder $tmp/dem/N37W122.hgt is a file, not a folder of .hgt tiles.
no roads|"$tmp/noroads.osm"|The extract holds no rideable road.
a way that repeats one node|"$src/tests/data/osm/one_node_way.osm"|The extract holds no rideable road: none of the 1 ways kept makes a road
latitude in scientific notation|"$src/tests/data/osm/lat_exponent.osm"|line 5: lat="1e300" is no position in degrees
comment bomb|"$tmp/bomb.osm.gz"|a comment, tag or text of over 1 MB
bbox outside the extract|"$fixture" --bbox 10,10,11,11|lies outside the extract, which covers -122,37.1,-121.7,37.4
bbox upside down|"$fixture" --bbox -121,37.3,-122,37.2|is no box
EOF2

# Elevations beyond what the points file holds (a tile of 32767 m) are brought into its range and
# counted; the files read back.
mkdir -p "$tmp/high"
python3 -c 'import sys; open(sys.argv[1], "wb").write(b"\x7f\xff" * 1201 * 1201)' "$tmp/high/N37W122.hgt"
out=$("$rwtool" import-osm "$fixture" --dem "$tmp/high" --out "$tmp/summit"); rc=$?
check "extreme tile: status" "0" "$rc"
grep -qE '^[0-9]+ points lie beyond the elevations the road files hold and stand at -9999 or 99999 ft.$' <<<"$out" ||
    check "extreme tile: count" "N points lie beyond ..." "$out"
check "extreme tile: files read" "0" "$(status "$rwtool" roads --dump "$main" --data "$tmp/summit")"
check "extreme tile: elevation" "99999.0" "$("$rwtool" roads --dump "$main" --data "$tmp/summit" | head -1 | cut -d, -f6)"

# A road file that is a symbolic link stays one: the import writes through to the file it names.
mkdir -p "$tmp/linked" "$tmp/store"
cp "$tmp/region/ROADS3b.LIB" "$tmp/store/points.lib"
ln -s ../store/points.lib "$tmp/linked/ROADS3b.LIB"
"$rwtool" import-osm "$fixture" --dem "$tmp/high" --out "$tmp/linked" >/dev/null; rc=$?
check "linked file: status" "0" "$rc"
check "linked file: still a link" "../store/points.lib" "$(readlink "$tmp/linked/ROADS3b.LIB")"
check "linked file: written through" "same" "$(cmp -s "$tmp/store/points.lib" "$tmp/summit/ROADS3b.LIB" && echo same)"
check "linked file: nothing left beside it" "points.lib" "$(ls -A "$tmp/store")"

for args in "" "a.osm b.osm" "$fixture --bbox 1,2,3" "$fixture --dem"; do
    "$rwtool" import-osm $args >/dev/null 2>&1; rc=$?
    check "usage: import-osm $args" "2" "$rc"
done
finish
