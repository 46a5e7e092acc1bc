#!/usr/bin/env bash
# Kills `rwtool import-osm` with SIGKILL at random moments and checks that every time the folder then
# reads as the whole old set of road files or the whole new set, with nothing of the killed run left.
#   scripts/import_kill_test.sh [RUNS] [BUILD_DIR]      (default 300 runs, build/)
# The import is the Monaco sample with its elevation tile into a folder holding the example region's
# files. Half the kills fall anywhere in the run, half in its last fifth, where the files are written.
set -u
top=$(cd "$(dirname "$0")/.." && pwd)
runs=${1:-300}
build=${2:-$top/build}
rwtool=$build/rwtool
sample=$top/tests/data/osm/monaco
[ -x "$rwtool" ] || { echo "no $rwtool: build first" >&2; exit 2; }

tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
sets() { (cd "$1" && sha256sum ROADS3a.LIB ROADS3b.LIB START.LIB ONEWAY.LIB 2>&1); }
listing() { (cd "$1" && LC_ALL=C ls -A | tr '\n' ' '); }
import() { "$rwtool" import-osm "$sample/monaco.osm.gz" --dem "$sample" --out "$1"; }

mkdir -p "$tmp/old"
cp "$top"/data/example/ROADS3a.LIB "$top"/data/example/ROADS3b.LIB "$top"/data/example/START.LIB \
   "$top"/data/example/RWv30.INI "$top"/data/example/ROUTES3.LIB "$tmp/old/"
cp -r "$tmp/old" "$tmp/newset"
start=$(date +%s%N)
import "$tmp/newset" >/dev/null 2>&1 || { echo "the import itself fails" >&2; exit 1; }
took_us=$((($(date +%s%N) - start) / 1000))
old=$(sets "$tmp/old")
new=$(sets "$tmp/newset")
files=$(listing "$tmp/old")
new_files=$(listing "$tmp/newset")  # the new set adds the one-way file
[ "$old" != "$new" ] || { echo "old and new sets are the same" >&2; exit 1; }

olds=0 news=0 mixes=0 leftovers=0 caught=0
for ((i = 0; i < runs; i++)); do
    rm -rf "$tmp/f" && cp -r "$tmp/old" "$tmp/f"
    if ((i % 2)); then delay=$((took_us * 4 / 5 + RANDOM * RANDOM % (took_us / 4 + 1)))
    else delay=$((RANDOM * RANDOM % (took_us * 11 / 10 + 1))); fi
    # rwtool itself in the background, not a subshell around it, so the kill reaches the import.
    "$rwtool" import-osm "$sample/monaco.osm.gz" --dem "$sample" --out "$tmp/f" >/dev/null 2>&1 &
    pid=$!
    sleep "$(printf '%d.%06d' $((delay / 1000000)) $((delay % 1000000)))"
    kill -KILL "$pid" 2>/dev/null
    wait "$pid" 2>/dev/null
    # A kill inside the writing leaves a marker or a staging folder for the next reader.
    [ -n "$(find "$tmp/f" -maxdepth 1 -name '.rw*' -print -quit)" ] && caught=$((caught + 1))
    "$rwtool" roads --dump 11 --data "$tmp/f" >/dev/null 2>&1
    now=$(sets "$tmp/f")
    if [ "$now" = "$old" ]; then olds=$((olds + 1))
    elif [ "$now" = "$new" ]; then news=$((news + 1))
    else mixes=$((mixes + 1)); echo "run $i (kill at ${delay} us): a mix" >&2; fi
    if [ "$(listing "$tmp/f")" != "$files" ] && [ "$(listing "$tmp/f")" != "$new_files" ]; then
        leftovers=$((leftovers + 1)); echo "run $i: left $(listing "$tmp/f")" >&2
    fi
done
echo "$runs kills over a ${took_us} us import: $olds old sets, $news new sets, $mixes mixes," \
     "$caught inside the writing, $leftovers with files left over"
[ "$mixes" -eq 0 ] && [ "$leftovers" -eq 0 ]
