#!/usr/bin/env bash
# Output that cannot be written is a failure with the reason (exit 1), never a success with a cut-short
# file: standard output and --out pointed at /dev/full, and files on a full small filesystem, where the
# old file must stay as it was.
set -u
rwtool=$1
src=$2
data=$src/data/example
source "$(dirname "$0")/lib/check.sh"
tmp=$(mktemp -d)
mnt=""
cleanup() {
    [ -n "$mnt" ] && umount "$mnt" 2>/dev/null
    rm -rf "$tmp"
}
trap cleanup EXIT
export QT_QPA_PLATFORM=offscreen

for args in "gpx SKG032" "tcx SKG032" "listing SKG032" "trace SKG032" "routes" "export SKG032"; do
    # shellcheck disable=SC2086
    "$rwtool" $args --data "$data" >/dev/full 2>"$tmp/err"
    check "$args > /dev/full" "1:rwtool: cannot write to standard output: No space left on device" "$?:$(cat "$tmp/err")"
done
"$rwtool" sheet SKG032 --type plan --out /dev/full --data "$data" 2>"$tmp/err"
check "sheet --out /dev/full" "1:Cannot print into /dev/full: No space left on device" "$?:$(cat "$tmp/err")"
"$rwtool" picture SKG032 --view plan --out /dev/full --data "$data" 2>"$tmp/err"
check "picture --out /dev/full" "1:Cannot write /dev/full: No space left on device" "$?:$(cat "$tmp/err")"
[ -c /dev/full ] || { echo "FAIL: /dev/full is no longer a device"; failures=$((failures + 1)); }

# A target that is a folder is named as one.
mkdir "$tmp/folder.pdf"
"$rwtool" sheet SKG032 --type plan --out "$tmp/folder.pdf" --data "$data" 2>"$tmp/err"
check "sheet into a folder" "1:Cannot print into $tmp/folder.pdf: Is a directory" "$?:$(cat "$tmp/err")"

# A full filesystem: the old PDF and PNG stay whole. Mounting needs root and a kernel that lets us.
mkdir "$tmp/small"
if mount -t tmpfs -o size=256k tmpfs "$tmp/small" 2>"$tmp/mount-err"; then
    mnt=$tmp/small
    "$rwtool" sheet SKG032 --type plan --out "$mnt/sheet.pdf" --data "$data" || echo "FAIL: first sheet"
    "$rwtool" picture SKG032 --view plan --size 200x150 --out "$mnt/plan.png" --data "$data" || echo "FAIL: first picture"
    cp "$mnt/sheet.pdf" "$tmp/sheet.pdf"
    cp "$mnt/plan.png" "$tmp/plan.png"
    dd if=/dev/zero of="$mnt/filler" bs=4k 2>/dev/null  # until the disk is full
    "$rwtool" sheet SKG032 --type list --out "$mnt/sheet.pdf" --data "$data" 2>"$tmp/err"
    check "sheet on a full disk" "1:Cannot print into $mnt/sheet.pdf: No space left on device" "$?:$(cat "$tmp/err")"
    "$rwtool" picture SKG032 --view profile --out "$mnt/plan.png" --data "$data" 2>"$tmp/err"
    check "picture on a full disk" "1:Cannot write $mnt/plan.png: No space left on device" "$?:$(cat "$tmp/err")"
    cmp -s "$mnt/sheet.pdf" "$tmp/sheet.pdf" || { echo "FAIL: the old PDF changed"; failures=$((failures + 1)); }
    cmp -s "$mnt/plan.png" "$tmp/plan.png" || { echo "FAIL: the old PNG changed"; failures=$((failures + 1)); }
    leftovers=$(find "$mnt" -name '*.rwtmp*' | wc -l)
    check "no temporary files left" "0" "$leftovers"
else
    echo "SKIP: full-filesystem part: cannot mount a tmpfs here ($(head -n1 "$tmp/mount-err"))"
fi

finish
