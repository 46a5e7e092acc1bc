#!/usr/bin/env bash
# rwtool --units metric: every figure printed in km and metres from the stored miles and feet, the
# figures taken in km and metres, and a value other than metric or imperial refused as bad usage.
set -u
rwtool=$1
data=$2/tests/data/routes/tiny
example=$2/data/example

source "$(dirname "$0")/lib/check.sh"

pad80() { printf '%-80s' "$1"; }

check "routes in km and metres" "< List of Routes, total =   3 >
RVR002   6.4    46 $(pad80 'River and back past the mill')
MST001   6.8    91 $(pad80 'Mill loop to Five Corners')
MST003  15.9   304 $(pad80 'Broken: Main Street never meets Five Corners')" \
    "$("$rwtool" routes --units metric --data "$data")"

check "trace listing in km and metres, the option before the command" "Route number MST001
Start at MAIN STREET              
     and RIVER ROAD               
 
  Dist  Climb   Road #-Name    
  0.00      0.  0-MAIN STREET              
  1.61      0.  0-OLD MILL                 
  4.83     24.  1-HILL LANE                
  6.76     91.  1-FIVE CORNERS             " "$("$rwtool" --units metric trace MST001 --data "$data")"

track=$("$rwtool" trace --track RVR002 --units metric --data "$data")
check "track ends 6.4 km out at 120 ft" "0,0,71.1200,42.1100,6.4374,36.6" \
    "$(echo "$track" | tail -2 | head -1 | cut -d, -f2-)"
check "track climb in metres" "climb,45.7" "$(echo "$track" | tail -1)"

# 48.28 km and 457.2 m are the 30 miles and 1500 feet of the imperial example: the same times.
check "predict takes km and metres, gives metres/km and km/h" "  9.5
24.94
01:56
02:35" "$("$rwtool" predict 48.28 457.2 --units metric)"
check "imperial stays the default" " 50.0
15.50
01:56
02:35" "$("$rwtool" predict 30 1500)"
check "--units imperial is the default spelled out" "$("$rwtool" predict 30 1500)" \
    "$("$rwtool" predict 30 1500 --units imperial)"

summary=$("$rwtool" loop 19:15 --miles 48 --count 1 --units metric --data "$example" 2>&1 >/dev/null)
km=$(sed 's/^[^:]*: \([0-9.]*\) km, [0-9]*\. m,.*/\1/' <<<"$summary")
awk -v k="$km" 'BEGIN { exit !(k >= 43.2 && k <= 52.8) }' || check "a loop within 10 % of 48 km" "43.2..52.8" "$summary"
check "a loop longer than 1000 miles in km is bad usage" "rwtool loop: --miles '1700' is not a distance from 0 to 1609 km (rwtool loop --help)" \
    "$("$rwtool" loop 19:15 --miles 1700 --units metric --data "$example" 2>&1)"

check "gpx cue in km and metres" "Start on Cypress Way at 0.00 km, 0 m climbed" \
    "$("$rwtool" gpx ALV010 --units metric --data "$example" | grep -m1 -o 'Start on Cypress Way at [^<]*' | tail -1)"
check "listing head in km and metres" "ALV010, 71.0 km, 87.metres of climbing" \
    "$("$rwtool" listing ALV010 --units metric --data "$example" | sed -n 2p | tr -d '\r')"
check "listing never says miles or feet" "0" \
    "$("$rwtool" listing ALV033 --units metric --data "$example" | grep -ci 'mile\|feet')"

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cp "$data"/* "$work"/
check "an imported route's line in km and metres" "MST009   6.8    91 $(pad80 'Mill loop to Five Corners')" \
    "$("$rwtool" export MST001 --data "$data" | "$rwtool" import --number MST009 --units metric --data "$work")"

for bad in "predict 1 1 --units furlongs" "--units furlongs predict 1 1" "predict 1 1 --units" "--units"; do
    # shellcheck disable=SC2086
    check "--units in '$bad' is bad usage" 2 "$(status "$rwtool" $bad)"
done
check "the bad value is named" "rwtool predict: --units 'furlongs' is not metric or imperial (rwtool predict --help)" \
    "$("$rwtool" predict 1 1 --units furlongs 2>&1)"


check "ride log totals in km and metres" "13520 km total.
111773 metres of climbing." "$("$rwtool" ridelog 1 --units metric --data "$example" | tail -2)"
# 30 km/h and 80 kg are 18.64 mph and 176 lb: the 141.2 lb-mph of imperial, in watts.
check "calculator takes km/h and kg, gives watts" "Speed_text=30.00
Power_text=280.7
Power_weight_ratio_text=3.509" \
    "$("$rwtool" calc --speed 30 --rider-weight 80 --units metric | grep -E '^(Speed|Power)')"

finish
