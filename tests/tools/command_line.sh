#!/usr/bin/env bash
# The command line as Unix users expect it: every command's --help (exit 0, standard output), a bad
# option or value named in one line on standard error (exit 2), errors in one line (exit 1), numbers
# that do not parse refused, no window texts and no raw control bytes in messages.
set -u
rwtool=$1
src=$2
data=$src/data/example
source "$(dirname "$0")/lib/check.sh"
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
export QT_QPA_PLATFORM=offscreen

# run ARGS...: sets rc, out, err (and lines, the number of lines on standard error).
run() {
    "$rwtool" "$@" >"$tmp/out" 2>"$tmp/err" </dev/null
    rc=$?
    out=$(cat "$tmp/out")
    err=$(cat "$tmp/err")
    lines=$(wc -l <"$tmp/err")
}

commands=$("$rwtool" --help | awk '/^  [a-z]/ {print $1}')
[ -n "$commands" ] || { echo "FAIL: --help lists no commands"; exit 1; }
for c in $commands; do
    run "$c" --help
    check "$c --help" "0:usage: rwtool $c:0" "$rc:$(head -n1 <<<"$out" | cut -d' ' -f1-3):$lines"
    run "$c" -h
    check "$c -h" "0" "$rc"
    run "$c" --bogus
    check "$c --bogus" "2:1:rwtool $c: unknown option '--bogus' (rwtool $c --help)" "$rc:$lines:$err"
    check "$c --bogus prints nothing" "" "$out"
done

run --version
check "--version" "0:rwtool (Routewright) 3.0" "$rc:$out"
run
check "no command" "2:1" "$rc:$lines"
run frobnicate
check "unknown command" "2:rwtool: unknown command 'frobnicate' (rwtool --help lists them)" "$rc:$err"

# args | exit status | standard error (one line each)
while IFS='|' read -r args status message; do
    [ -n "$args" ] || continue
    eval "set -- $args"
    run "$@"
    check "$args" "$status:$message" "$rc:$err"
    [ "$rc" = 0 ] || check "$args prints nothing" "" "$out"
done <<EOF
calc --grade abc|2|rwtool calc: --grade 'abc' is not a number (rwtool calc --help)
calc --power 150 --speed 20|2|rwtool calc: give only one of --power, --speed and --time (rwtool calc --help)
calc --surface 9|2|rwtool calc: --surface '9' is not a whole number from 1 to 4 (rwtool calc --help)
calc --diameter x27|2|rwtool calc: --diameter 'x27' is not a number (rwtool calc --help)
predict x y|2|rwtool predict: MILES 'x' is not a number (rwtool predict --help)
predict 30 1500ft|2|rwtool predict: FEET '1500ft' is not a number (rwtool predict --help)
predict 30 1500 --rf 0.77|2|rwtool predict: --rf '0.77' is not a riding factor (0..10 or 0.50..1.00) (rwtool predict --help)
predict 30 1500 --pace 21|2|rwtool predict: --pace '21' is not a pace from 0 to 20 (rwtool predict --help)
predict 30|2|rwtool predict: missing FEET (rwtool predict --help)
predict 0 0|0|
ffix 1 Q9.9|2|rwtool ffix: CODE 'Q9.9' is not I1..I10 or Fw.d (rwtool ffix --help)
ffix abc F5.1|2|rwtool ffix: VALUE 'abc' is not a number (rwtool ffix --help)
trace --data|2|rwtool trace: option --data needs a value (rwtool trace --help)
trace|2|rwtool trace: missing NUMBER (rwtool trace --help)
trace A B --data $data|2|rwtool trace: unexpected argument 'B' (rwtool trace --help)
trace NOPE --data $data|1|Route NOPE is not in the routes file.
export NOPE --data $data|1|Route NOPE is not in the routes file.
routes --sort height --data $data|2|rwtool routes: --sort 'height' is not mileage, climbing or number (rwtool routes --help)
ridelog x --data $data|2|rwtool ridelog: N 'x' is not a ride log number (rwtool ridelog --help)
sheet SKG032 --type map --out $tmp/x.pdf|2|rwtool sheet: --type 'map' is not plan, list, plan-page or profile-page (rwtool sheet --help)
sheet SKG032 --type plan-page --data $data|2|rwtool sheet: missing --out FILE.pdf (rwtool sheet --help)
trace \$'\\x1b[2J' --data $data|1|Route \\x1B[2J is not in the routes file.
EOF

# Values as the program shows them: a riding factor of 0.75 is position 5; "ffix -2.5" is a number.
run predict 30 1500 --rf 5
five=$out
run predict 30 1500 --rf 0.75
check "--rf 0.75 as position 5" "0:$five" "$rc:$out"
run ffix -2.5 F5.1
check "negative ffix" "0: -2.5" "$rc:$out"
run calc --grade -3 --power 150
check "negative grade" "0" "$rc"

# --home is the program's own name for the data folder, also as --home=DIR.
run trace SKG032 --data "$data"
traced=$out
run trace SKG032 --home "$data"
check "--home" "0:$traced" "$rc:$out"
run trace SKG032 "--data=$data"
check "--data=DIR" "0:$traced" "$rc:$out"

# A settings file that cannot be read says why; a route text of binary bytes is not echoed raw.
run ini "$tmp"
check "ini of a folder" "1:Cannot find/open $tmp file: it is a folder, not a file." "$rc:$err"
cp -r "$data" "$tmp/region"
printf 'Title\r\nABC001,    10.0 miles,    500. feet,   3 points\r\n\x01\x1b[31m\xff\xfe\r\n' | "$rwtool" import --data "$tmp/region" >/dev/null 2>"$tmp/err"
check "binary import exit" "1" "$?"
if LC_ALL=C grep -q $'[\x01-\x08\x0b-\x1f\x7f-\xff]' "$tmp/err"; then
    echo "FAIL: import echoed raw bytes"; cat -v "$tmp/err"; failures=$((failures + 1))
fi
grep -q 'is not a number in its five-character field' "$tmp/err" || { echo "FAIL: import message"; cat "$tmp/err"; failures=$((failures + 1)); }

# A routes file the tool cannot read: one reason per line, no window text.
printf 'Only a title\r\n' > "$tmp/region/ROUTES3.LIB"
run routes --data "$tmp/region"
check "unreadable routes exit" "1" "$rc"
grep -q 'YES to exit\|NO to continue\|one will be created' "$tmp/err" && { echo "FAIL: window text: $err"; failures=$((failures + 1)); }
grep -q 'Line 1: a title without its number line.' "$tmp/err" || { echo "FAIL: routes reason: $err"; failures=$((failures + 1)); }

finish
