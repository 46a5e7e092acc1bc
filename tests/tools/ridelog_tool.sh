#!/usr/bin/env bash
# rwtool ridelog over the small fixture log in tests/data/ridelog.
set -u
rwtool=$1
data=$2/tests/data/ridelog

source "$(dirname "$0")/lib/check.sh"

check "year and keyword" "070106 R  25.5   800. 15.0  M+ HILLY loop
070415 R  42.5  2300. 15.2 MB  Hills
2 rides in list.
68 miles total.
3100 feet of climbing." "$("$rwtool" ridelog 1 --year 1907 --keyword hill --data "$data")"

# The year as the window shows it names the same rides as the earlier 19YY form.
check "four-digit year" "$("$rwtool" ridelog 1 --year 1907 --keyword hill --data "$data")" \
    "$("$rwtool" ridelog 1 --year 2007 --keyword hill --data "$data")"

check "all rides, totals last" "7 rides in list.
135 miles total.
5800 feet of climbing." "$("$rwtool" ridelog 1 --data "$data" | tail -3)"

"$rwtool" ridelog 2 --data "$data" >/dev/null 2>&1
check "missing log" 1 $?
"$rwtool" ridelog x --data "$data" >/dev/null 2>&1
check "bad usage" 2 $?
for year in 2085 07 seven; do
    check "year $year names no year of a log" 2 "$(status "$rwtool" ridelog 1 --year $year --data "$data")"
done

finish
