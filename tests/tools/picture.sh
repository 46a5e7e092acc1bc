#!/usr/bin/env bash
# rwtool picture: each view of a traced route as a PNG of the asked size, and the error and usage exits.
set -u
rwtool=$1
src=$2
data=$src/tests/data/views
source "$(dirname "$0")/lib/check.sh"
# "PNG WIDTHxHEIGHT" from the signature and the IHDR chunk.
png_size() {
    local sig w h
    sig=$(od -An -tx1 -N8 "$1" | tr -d ' \n')
    [ "$sig" = "89504e470d0a1a0a" ] || { echo "not a PNG"; return; }
    w=$(od -An -tu4 --endian=big -j16 -N4 "$1" | tr -d ' ')
    h=$(od -An -tu4 --endian=big -j20 -N4 "$1" | tr -d ' ')
    echo "PNG ${w}x${h}"
}

tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
export QT_QPA_PLATFORM=offscreen

for view in plan profile bigplan bigprofile; do
    "$rwtool" picture HIL001 --view "$view" --data "$data" --out "$tmp/$view.png" 2>"$tmp/err"; rc=$?
    check "$view exit" "0" "$rc"
    check "$view size" "PNG 1200x800" "$(png_size "$tmp/$view.png")"
done
if cmp -s "$tmp/plan.png" "$tmp/profile.png" || cmp -s "$tmp/profile.png" "$tmp/bigprofile.png"; then
    echo "FAIL: two views gave the same picture"
fi

"$rwtool" picture HIL001 --view profile --size 640x300 --data "$data" --out "$tmp/small.png" 2>/dev/null
check "asked size" "PNG 640x300" "$(png_size "$tmp/small.png")"

err=$("$rwtool" picture XXX999 --view plan --data "$data" --out "$tmp/x.png" 2>&1 >/dev/null); rc=$?
check "unknown route" "1:Route XXX999 is not in the routes file." "$rc:$err"
[ -e "$tmp/x.png" ] && { echo "FAIL: a picture was written for an unknown route"; }

err=$("$rwtool" picture HIL001 --view plan --data "$data" --out "$tmp/no/such/dir/x.png" 2>&1 >/dev/null); rc=$?
check "unwritable output" "1:Cannot write $tmp/no/such/dir/x.png: No such file or directory" "$rc:$err"

for args in "picture" "picture HIL001 --out $tmp/a.png" "picture HIL001 --view side --out $tmp/a.png" \
            "picture HIL001 --view plan" "picture HIL001 --view plan --size 0x10 --out $tmp/a.png" \
            "picture HIL001 --view plan --size 100 --out $tmp/a.png" "picture A B --view plan --out $tmp/a.png"; do
    "$rwtool" $args --data "$data" >/dev/null 2>&1; rc=$?
    check "usage: $args" "2" "$rc"
done
finish
