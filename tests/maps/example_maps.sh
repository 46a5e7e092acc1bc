#!/usr/bin/env bash
# The example region's map as the build draws it: every tile at every level, readable GIF pictures of
# the sizes the map expects, the overview pictures and the cursors.
#   example_maps.sh MAPS_DIR
set -euo pipefail
dir=$1
fail() { echo "FAIL: $*"; exit 1; }
top="$dir/TOPO/SKCMAP"
count() { find "$@" -type f -name '*.gif' | wc -l; }
[ "$(count "$top/skc_map2")" -eq 6 ] || fail "level 2: $(count "$top/skc_map2") tiles, want 3 x 2"
[ "$(count "$top/skc_map3")" -eq 96 ] || fail "level 3: want 12 x 8 tiles"
[ "$(find "$top" -type f -name '024t*.gif' | wc -l)" -eq 600 ] || fail "level 4: want 24 quadrangles x 25"
[ "$(find "$top" -type f -name '012t*.gif' | wc -l)" -eq 2400 ] || fail "level 5: want 24 quadrangles x 100"
# The worked example (121.91 W, 37.31 N at level 4) and a quadrangle's last row and column at level 5.
for f in q37121c8/024t0403.gif q37121c8/012t1010.gif skc_map1/1l0101.gif skc_map2/2l0302.gif; do
  [ -f "$top/$f" ] || fail "missing $f"
done
head -c 6 "$top/q37121c8/024t0403.gif" | grep -q '^GIF8[79]a$' || fail "not a GIF"
if command -v identify > /dev/null; then
  [ "$(identify -format '%wx%h' "$top/q37121c8/012t0101.gif")" = 200x250 ] || fail "tile size"
  [ "$(identify -format '%wx%h' "$dir/skc_map1.gif")" = 150x125 ] || fail "overview size"
  [ "$(identify -format '%wx%h' "$dir/arw21ne.ico")" = 32x32 ] || fail "cursor size"
fi
for f in skc okv rdh pnr dlf; do [ -f "$dir/${f}_map1.gif" ] || fail "missing ${f}_map1.gif"; done
for f in arw21nw arw21up arw21ne arw21lt arw21 arw21rt arw21sw arw21dn arw21se moveopen movegrab zoom center; do
  [ -f "$dir/$f.ico" ] || fail "missing $f.ico"
done
echo "1 passed, 0 failed"
