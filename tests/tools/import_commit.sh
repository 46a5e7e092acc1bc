#!/usr/bin/env bash
# rwtool import-osm replaces the road files as one step: killed after each step of the writing (the
# RW_IMPORT_STOP_AFTER hook), the folder reads afterwards as the whole old set or the whole new set, and
# the next command reading it leaves no trace of the killed import.
set -u
rwtool=$1
src=$2
fixture=$src/tests/data/osm/region.osm
source "$(dirname "$0")/lib/check.sh"

tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
sets() { (cd "$1" && sha256sum ROADS3a.LIB ROADS3b.LIB START.LIB ONEWAY.LIB 2>&1); }
listing() { (cd "$1" && LC_ALL=C ls -A | tr '\n' ' ' | sed 's/ $//'); }

# The old set is the hand-made test database; the new one the import of the fixture.
mkdir -p "$tmp/old"
cp "$src"/tests/data/roads/good/*.LIB "$tmp/old/"
: > "$tmp/old/ROUTES3.LIB"
"$rwtool" import-osm "$fixture" --out "$tmp/newset" >/dev/null || check "reference import" "0" "$?"
cp "$tmp/newset/RWv30.INI" "$tmp/old/"
old=$(sets "$tmp/old")
new=$(sets "$tmp/newset")
# The old set has no one-way file; the new one adds it beside the others.
old_files="ROADS3a.LIB ROADS3b.LIB ROUTES3.LIB RWv30.INI START.LIB"
new_files="ONEWAY.LIB $old_files"

# Four files staged, the commit marker, four renames, the marker's removal; then a run not stopped.
for step in 1 2 3 4 5 6 7 8 9 10 11; do
    rm -rf "$tmp/f" && cp -r "$tmp/old" "$tmp/f"
    # (The braces keep the shell's own "Killed" notice off the output.)
    { RW_IMPORT_STOP_AFTER=$step "$rwtool" import-osm "$fixture" --out "$tmp/f" >/dev/null; rc=$?; } 2>/dev/null
    check "stopped after step $step: status" "$([ "$step" -le 10 ] && echo 137 || echo 0)" "$rc"
    # Any command that reads the folder settles it first.
    "$rwtool" roads --dump 11 --data "$tmp/f" >/dev/null 2>&1
    want=$([ "$step" -le 4 ] && echo "$old" || echo "$new")
    check "stopped after step $step: one whole set" "$want" "$(sets "$tmp/f")"
    files=$([ "$step" -le 4 ] && echo "$old_files" || echo "$new_files")
    check "stopped after step $step: nothing left" "$files" "$(listing "$tmp/f")"
done

# Killed before its marker, the import leaves a staging folder that the next import removes.
rm -rf "$tmp/f" && cp -r "$tmp/old" "$tmp/f"
{ RW_IMPORT_STOP_AFTER=2 "$rwtool" import-osm "$fixture" --out "$tmp/f" >/dev/null; } 2>/dev/null
check "staging left by the kill" "1" "$(find "$tmp/f" -maxdepth 1 -name '.rwimport-*' | wc -l)"
"$rwtool" import-osm "$fixture" --out "$tmp/f" >/dev/null; rc=$?
check "next import: status" "0" "$rc"
check "next import: its set, nothing else" "$new:$new_files" "$(sets "$tmp/f"):$(listing "$tmp/f")"
finish
