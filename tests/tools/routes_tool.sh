#!/usr/bin/env bash
# rwtool's route commands over the tiny road database in tests/data/routes/tiny.
set -u
rwtool=$1
data=$2/tests/data/routes/tiny
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

source "$(dirname "$0")/lib/check.sh"

pad80() { printf '%-80s' "$1"; }

check "routes by mileage" "< List of Routes, total =   3 >
RVR002   4.0   150 $(pad80 'River and back past the mill')
MST001   4.2   300 $(pad80 'Mill loop to Five Corners')
MST003   9.9   999 $(pad80 'Broken: Main Street never meets Five Corners')" "$("$rwtool" routes --data "$data")"

check "routes by number reversed from MST" "< List of Routes, total =   2 >
MST003   9.9   999 $(pad80 'Broken: Main Street never meets Five Corners')
MST001   4.2   300 $(pad80 'Mill loop to Five Corners')" \
    "$("$rwtool" routes --sort number --reverse --start MST --data "$data")"

check "routes with road 11 also as a second crossing" "RVR002" \
    "$("$rwtool" routes --road 11 --data "$data" | sed -n 2p | cut -c1-6)"

check "trace listing" "Route number MST001
Start at MAIN STREET              
     and RIVER ROAD               
 
  Dist  Climb   Road #-Name    
  0.00      0.  0-MAIN STREET              
  1.00      0.  0-OLD MILL                 
  3.00     80.  1-HILL LANE                
  4.20    300.  1-FIVE CORNERS             " "$("$rwtool" trace MST001 --data "$data")"

track=$("$rwtool" trace --track RVR002 --data "$data")
check "track starts at the first crossing" "1,12,1,71.1100,42.1000,0.0000,150.0" "$(echo "$track" | head -1)"
check "track climb" "climb,150.0" "$(echo "$track" | tail -1)"
check "track ends at the mill, 4 miles out" "0,0,71.1200,42.1100,4.0000,120.0" \
    "$(echo "$track" | tail -2 | head -1 | cut -d, -f2-)"

check "broken route exits 1" "1" "$(status "$rwtool" trace MST003 --data "$data")"
check "broken route names road and crossing" \
    "Route MST003 cannot be traced: road 11 (MAIN STREET) has no crossing with 14 (FIVE CORNERS)." \
    "$("$rwtool" trace MST003 --data "$data" 2>&1 >/dev/null)"
check "unknown route exits 1" "1" "$(status "$rwtool" trace XXX999 --data "$data")"

check "predict example" " 50.0
15.50
01:56
02:35" "$("$rwtool" predict 30 1500)"
check "predict pace and factor" "150.0
16.67
00:36
01:12" "$("$rwtool" predict 10 1500 --pace 20 --rf 0)"
check "predict without distance prints nothing" "" "$("$rwtool" predict 0 1500)"
check "predict too steep exits 1" "1" "$(status "$rwtool" predict 10 4000 --pace 0)"
check "predict bad pace is usage" "2" "$(status "$rwtool" predict 10 100 --pace 21)"
check "routes with road and start is usage" "2" "$(status "$rwtool" routes --road 11 --start MST --data "$data")"

check "export bytes" "$(printf '%s\r\n%s\r\n%s' "$(pad80 'River and back past the mill')" \
    'RVR002,     4.0 miles,    150. feet,   5 points' '   12   11  -11 1001 9999')" \
    "$("$rwtool" export rvr002 --data "$data")"
err=$("$rwtool" export NONE --data "$data" 2>&1 >"$work/none.out"); rc=$?
check "export of an unknown number is an error" "1:Route NONE is not in the routes file.:" "$rc:$err:$(cat "$work/none.out")"

# Import into a copy: the routes file is rewritten (no backup) and the new route traces like the old.
cp "$data"/*.LIB "$work"/
"$rwtool" export MST001 --data "$data" > "$work/route.txt"
check "import prints the new line" "MST777   4.2   300 $(pad80 'Mill loop to Five Corners')" \
    "$("$rwtool" import --number MST777 --data "$work" < "$work/route.txt")"
check "no backup written" "no" "$([ -e "$work/ROUTES3.BAK" ] && echo yes || echo no)"
check "file in number order" "MST001 MST003 MST777 RVR002" \
    "$(grep -a ' points' "$work/ROUTES3.LIB" | cut -c1-6 | tr '\n' ' ' | sed 's/ $//')"
check "imported route traces the same" "$("$rwtool" trace MST001 --data "$work" | tail -n +2)" \
    "$("$rwtool" trace MST777 --data "$work" | tail -n +2)"
check "number in use is refused" "1" "$(status "$rwtool" import --data "$work" < "$work/route.txt")"
check "refusal says why" "<MST001> is already used. Use another number." \
    "$("$rwtool" import --data "$work" < "$work/route.txt" 2>&1 >/dev/null)"
check "garbage is refused" "1" "$(echo 'no route here' | (status "$rwtool" import --number NEW001 --data "$work"))"

# Without a routes file the import creates one.
mkdir "$work/fresh"
cp "$data"/ROADS3a.LIB "$data"/ROADS3b.LIB "$work/fresh/"
"$rwtool" import --data "$work/fresh" < "$work/route.txt" > /dev/null
check "new routes file" "$(cat "$work/route.txt"; printf '\r\n')" "$(cat "$work/fresh/ROUTES3.LIB")"

finish
