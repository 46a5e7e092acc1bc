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

# --pdf prints the listing as the window's "Print Current Listing" does: every listed ride on paper, in
# list order, on as many pages as the space of a letter page takes (the example log's 194 rides, most
# of them with descriptions wrapped over three lines, fill 14 pages of about 45 lines).
out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT
example=$2/data/example
check "pdf written" 0 "$(status "$rwtool" ridelog 1 --data "$example" --pdf "$out/listing.pdf")"
listed=$("$rwtool" ridelog 1 --data "$example" | head -n -3 | cut -c1-6)
printed=$(pdftotext -layout "$out/listing.pdf" - | sed -n 's/^ *\([0-9][0-9][0-9][0-9][0-9][0-9]\)  .*/\1/p')
check "every ride's date printed, in order" "$listed" "$printed"
check "pages" "Pages:           14" "$(pdfinfo "$out/listing.pdf" | grep '^Pages:')"
check "filtered listing" "2" "$("$rwtool" ridelog 1 --year 2007 --keyword hill --data "$data" --pdf "$out/f.pdf" &&
    pdftotext -layout "$out/f.pdf" - | grep -c '^ *07[0-9]\{4\}  ')"
check "pdf without a file name" 2 "$(status "$rwtool" ridelog 1 --data "$example" --pdf "")"

finish
