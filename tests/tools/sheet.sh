#!/usr/bin/env bash
# rwtool sheet: both layouts print into a PDF with the route's title and figures in its text, a listing
# file edited into nonsense prints what it can or is refused with a reason, and the usage exits.
set -u
rwtool=$1
src=$2
data=$src/data/example
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
fail=0
text_of() { pdftotext -layout "$1" - 2>/dev/null; }
for type in plan list; do
    "$rwtool" sheet HBV032 --type "$type" --out "$tmp/$type.pdf" --data "$data" ||
        { echo "FAIL: $type sheet exit"; fail=1; continue; }
    text_of "$tmp/$type.pdf" | grep -q 'Big climbing day: out Harbor Lane, home by Lighthouse Lane' ||
        { echo "FAIL: $type sheet lacks the title"; fail=1; }
    text_of "$tmp/$type.pdf" | grep -q 'HBV032, 90.6 miles' || { echo "FAIL: $type sheet lacks the figures"; fail=1; }
done
text_of "$tmp/list.pdf" | grep -q 'Pine Flat Campground' || { echo "FAIL: listing lines missing"; fail=1; }

# The Big window's printed plan and profile, across a landscape page as its Plot button prints them.
for page in plan-page:Plan profile-page:Profile; do
    type=${page%%:*}
    "$rwtool" sheet HBV032 --type "$type" --out "$tmp/$type.pdf" --data "$data" ||
        { echo "FAIL: $type exit"; fail=1; continue; }
    text_of "$tmp/$type.pdf" | grep -q "${page#*:} View" || { echo "FAIL: $type lacks its heading"; fail=1; }
    pdfinfo "$tmp/$type.pdf" 2>/dev/null | grep -q 'Page size: *792 x 612' ||
        { echo "FAIL: $type is not a landscape Letter page"; pdfinfo "$tmp/$type.pdf"; fail=1; }
done

# An edited listing: no END line, an unknown turn, a long line. It prints, and says what is odd.
printf 'My own title\r\nsecond\r\n\r\n GO\r\n 1.0   1.0   Q  Somewhere\r\n%s\r\n' "$(head -c 400 /dev/zero | tr '\0' x)" \
    > "$tmp/edited.txt"
"$rwtool" sheet HBV032 --type list --listing "$tmp/edited.txt" --out "$tmp/edited.pdf" --data "$data" \
    2> "$tmp/notes" || { echo "FAIL: edited listing exit"; fail=1; }
grep -q 'no END line' "$tmp/notes" && grep -q 'unknown turn "Q"' "$tmp/notes" ||
    { echo "FAIL: notes about the edited listing"; cat "$tmp/notes"; fail=1; }
text_of "$tmp/edited.pdf" | grep -q 'My own title' || { echo "FAIL: edited listing title"; fail=1; }

# A binary file in the listing's place is refused, and no PDF is left behind.
head -c 2000 /dev/urandom > "$tmp/binary.txt"
printf '\0' >> "$tmp/binary.txt"
"$rwtool" sheet HBV032 --type list --listing "$tmp/binary.txt" --out "$tmp/binary.pdf" --data "$data" \
    2> "$tmp/err"; [ $? = 1 ] || { echo "FAIL: binary listing exit"; fail=1; }
grep -q 'is not a text file' "$tmp/err" || { echo "FAIL: binary listing message"; cat "$tmp/err"; fail=1; }
[ ! -e "$tmp/binary.pdf" ] || { echo "FAIL: a PDF of a binary listing"; fail=1; }
"$rwtool" sheet HBV032 --type list --listing "$tmp/none.txt" --out "$tmp/x.pdf" --data "$data" 2>/dev/null
[ $? = 1 ] || { echo "FAIL: missing listing exit"; fail=1; }

"$rwtool" sheet HBV032 --type plan --out /nonexistent/dir/x.pdf --data "$data" 2>/dev/null
[ $? = 1 ] || { echo "FAIL: unwritable output exit"; fail=1; }
"$rwtool" sheet NOPE99 --type plan --out "$tmp/x.pdf" --data "$data" 2>/dev/null; [ $? = 1 ] ||
    { echo "FAIL: unknown route exit"; fail=1; }
"$rwtool" sheet HBV032 --type map --out "$tmp/x.pdf" --data "$data" 2>/dev/null; [ $? = 2 ] ||
    { echo "FAIL: usage exit"; fail=1; }
exit $fail
