#!/usr/bin/env bash
# rwtool --help names every command of the command table, each with its summary, and exits 0.
set -u
rwtool=$1
src=$2
fail=0
out=$("$rwtool" --help) || { echo "FAIL: --help exit"; fail=1; }
names=$(grep -o '^ *{"[a-z]*", Cmd' "$src/tools/rwtool.cpp" | grep -o '"[a-z]*"' | tr -d '"')
[ -n "$names" ] || { echo "FAIL: no commands found in the table"; exit 1; }
for n in $names; do
    grep -Eq "^  $n +[^ ]" <<<"$out" || { echo "FAIL: --help lacks $n with its summary"; fail=1; }
done
exit $fail
