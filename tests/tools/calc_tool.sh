#!/usr/bin/env bash
# rwtool calc: every box after one calculation, the option rules and quantities it picks, and the
# error and usage exits.
set -u
rwtool=$1
source "$(dirname "$0")/lib/check.sh"
box() {  # box name, then rwtool calc arguments: the box's line
    local name=$1; shift
    "$rwtool" calc "$@" | grep "^$name="
}

# The defaults: 100 lb-mph on the flat holds 16.45 mph, a mile in 3.65 minutes, on 52 x 17.
expected='Distance_text=  1.0
Grade_text=  0.0
Climb_text=   0.
Bike_weight_text=  25.
Rider_weight_text= 150.
Rolling_Text=0.010
Wind_Text=0.016
Wspeed_text=   0.
Gear_text= 82.6
Cadence_text= 66.9
Speed_text=16.45
Time_text= 3.65
Weight_load_text=  0.0
Roll_load_text=  1.8
Wind_load_text=  4.3
Total_load_text=  6.1
Work_text=  6.1
Power_text=100.0
Pforce_text= 36.9
Power_weight_ratio_text=0.667'
check "defaults" "$expected" "$("$rwtool" calc)"

check "top speed at -20 %" "Speed_text=20.00" "$(box Speed_text --grade -20)"
check "speed typed: power follows" "Power_text=107.0" "$(box Power_text --speed 20 --wind -5)"
check "time typed: speed follows" "Speed_text=20.00" "$(box Speed_text --time 6 --distance 2)"
check "climbing typed: grade follows" "Grade_text=  5.0" "$(box Grade_text --climb 264)"
check "mountain bike on rough dirt: on the tops, no fairing" "Rolling_Text=0.060
Wind_Text=0.024" "$("$rwtool" calc --bike mountain --surface 4 --position 3 --drafting 3 | grep -E '^(Rolling|Wind)_Text')"
check "road bike leaves rough dirt" "Rolling_Text=0.030" "$(box Rolling_Text --surface 4)"
check "aerobars do not draft" "Wind_Text=0.012" "$(box Wind_Text --position 3 --drafting 2)"
check "gear of 39 x 12 on 26.9 inches" "Gear_text= 87.4" "$(box Gear_text --front 39 --rear 12 --diameter 26.9)"
check "letters are refused, not read as 0" "2:" "$(status "$rwtool" calc --rider-weight abc):$("$rwtool" calc --rider-weight abc 2>/dev/null)"
check "grade -100: 1 mph" "Speed_text= 1.00" "$(box Speed_text --grade -100)"

err=$("$rwtool" calc --distance 0 2>&1 >/dev/null); rc=$?
check "no distance" "1:rwtool calc: Calculations: Overflow" "$rc:$err"
err=$("$rwtool" calc --power 1$(printf '0%.0s' $(seq 1 40)) 2>&1 >/dev/null); rc=$?
check "power beyond single range" "1:rwtool calc: Calculations: Overflow" "$rc:$err"

for args in "--bike tandem" "--surface 5" "--position 0" "--drafting x" "--front 70" "--rear 0" \
            "--speed 20 --power 100" "--time" "extra"; do
    "$rwtool" calc $args >/dev/null 2>&1; rc=$?
    check "usage: calc $args" "2" "$rc"
done
finish
