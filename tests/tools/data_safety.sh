#!/usr/bin/env bash
# rwtool never replaces or breaks a routes file: a file it cannot read is refused, typed numbers with
# control characters are refused, and any failure ends with a message and exit status 1.
set -u
rwtool=$(cd "$(dirname "$1")" && pwd)/$(basename "$1")
data=$2/tests/data/routes/tiny
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

source "$(dirname "$0")/lib/check.sh"

fresh() {  # a copy of the tiny region in $work/d
    rm -rf "$work/d"
    cp -r "$data" "$work/d"
}

route_text=$("$rwtool" export MST001 --data "$data")

# A routes file that is there but cannot be read: a folder stands in (root reads any file).
fresh
rm "$work/d/ROUTES3.LIB"
mkdir "$work/d/ROUTES3.LIB"
printf '%s' "$route_text" | "$rwtool" import --number NEW001 --data "$work/d" >/dev/null 2>"$work/err"
check "unreadable routes file: exit 1" "1" "$?"
check "unreadable routes file: says why" "ROUTES3.LIB is a folder, not a file." "$(sed -n 2p "$work/err")"
check "unreadable routes file: left as it was" "yes" "$([ -d "$work/d/ROUTES3.LIB" ] && echo yes)"

# A missing routes file is created with the one route.
fresh
rm "$work/d/ROUTES3.LIB"
printf '%s' "$route_text" | "$rwtool" import --number NEW001 --data "$work/d" >/dev/null 2>&1
check "missing routes file: created" "0" "$?"
check "missing routes file: holds the route" "NEW001" "$("$rwtool" routes --data "$work/d" | sed -n 2p | cut -c1-6)"

# Control characters in a typed number would break the file's line.
fresh
before=$(cat "$work/d/ROUTES3.LIB")
printf '%s' "$route_text" | "$rwtool" import --number "$(printf 'AB\nC1')" --data "$work/d" >/dev/null 2>&1
check "number with a line feed: exit 1" "1" "$?"
check "number with a line feed: file unchanged" "$before" "$(cat "$work/d/ROUTES3.LIB")"

# A second crossing of entry 1005 survives the file and still reads.
fresh
printf 'Second crossing\r\nSEC001,     1.0 miles,     10. feet,   4 points\r\n   11   16-1005 9999' |
    "$rwtool" import --data "$work/d" >/dev/null 2>&1
check "second crossing 1005: imported" "0" "$?"
check "second crossing 1005: file reads back" "SEC001" \
    "$("$rwtool" routes --sort number --data "$work/d" | tail -1 | cut -c1-6)"
check "second crossing 1005: entries kept" "   11   16-1005 9999" \
    "$("$rwtool" export SEC001 --data "$work/d" | sed -n 3p)"

# A symlinked routes file is written through to its target, and its mode is kept.
fresh
mv "$work/d/ROUTES3.LIB" "$work/real.LIB"
chmod 600 "$work/real.LIB"
ln -s "$work/real.LIB" "$work/d/ROUTES3.LIB"
printf '%s' "$route_text" | "$rwtool" import --number LNK001 --data "$work/d" >/dev/null 2>&1
check "symlink: still a link" "yes" "$([ -L "$work/d/ROUTES3.LIB" ] && echo yes)"
check "symlink: target holds the new route" "1" "$(grep -c '^LNK001' "$work/real.LIB")"
check "symlink: target mode kept" "600" "$(stat -c %a "$work/real.LIB")"

# Run from a folder that no longer exists.
mkdir "$work/gone"
out=$(cd "$work/gone" && rmdir "$work/gone" && "$rwtool" routes 2>&1)
check "deleted working folder: exit 1" "1" "$?"
check "deleted working folder: a message" "yes" "$([ -n "$out" ] && echo yes)"

finish
