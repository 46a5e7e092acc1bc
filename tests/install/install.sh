#!/usr/bin/env bash
# `cmake --install` into a temporary prefix: the programs, the example region, the menu entry and icon
# (desktop-file-validate clean) with the AppStream record naming it (appstreamcli clean), manual pages
# naming every rwtool command and this prefix's example folder, and a first start as from the menu (no
# --home) that makes ~/Routewright from the installed example region and its map.
set -u
build=$1
src=$2
prefix=$(mktemp -d)
trap 'rm -rf "$prefix"' EXIT
fail=0
cmake --install "$build" --prefix "$prefix" >"$prefix/install.log" 2>&1 || { cat "$prefix/install.log"; exit 1; }

for f in bin/routewright bin/rwtool; do
    [ -x "$prefix/$f" ] || { echo "FAIL: $f not installed as a program"; fail=1; }
done
# The menu entry is named by the AppStream id, which the record states.
metainfo=$(ls "$prefix"/share/metainfo/*.metainfo.xml 2>/dev/null | head -1)
id=$(basename "${metainfo:-none}" .metainfo.xml)
for f in "share/applications/$id.desktop" share/icons/hicolor/scalable/apps/routewright.svg \
         share/man/man1/routewright.1 share/man/man1/rwtool.1; do
    [ -s "$prefix/$f" ] || { echo "FAIL: $f missing"; fail=1; }
done
example=$prefix/share/routewright/example
diff -r "$src/data/example" "$example" >/dev/null || { echo "FAIL: installed example differs from data/example"; fail=1; }

# The map the build drew lies beside the example, without the build's marker.
maps=$prefix/share/routewright/example-maps
for f in skc_map1.gif zoom.ico; do
    [ -s "$maps/$f" ] || { echo "FAIL: example-maps/$f not installed"; fail=1; }
done
[ -n "$(find "$maps/TOPO/SKCMAP" -name '*.gif' 2>/dev/null | head -1)" ] || { echo "FAIL: no map tiles installed"; fail=1; }
[ ! -e "$maps/.made" ] || { echo "FAIL: the build's marker was installed"; fail=1; }

desktop=$prefix/share/applications/$id.desktop
if command -v desktop-file-validate >/dev/null; then
    out=$(desktop-file-validate "$desktop" 2>&1)
    [ -z "$out" ] || { echo "FAIL: desktop-file-validate:"; echo "$out"; fail=1; }
else
    echo "SKIP: desktop-file-validate not installed (Debian desktop-file-utils)"
fi
grep -q "<launchable type=\"desktop-id\">$id.desktop</launchable>" "$metainfo" ||
    { echo "FAIL: the AppStream record does not name the menu entry $id.desktop"; fail=1; }
if command -v appstreamcli >/dev/null; then
    out=$(appstreamcli validate --no-net "$metainfo" 2>&1) || { echo "FAIL: appstreamcli validate:"; echo "$out"; fail=1; }
else
    echo "SKIP: appstreamcli not installed (Debian appstream)"
fi
grep -qx 'Exec=routewright' "$desktop" || { echo "FAIL: the menu entry does not start routewright"; fail=1; }
grep -qx 'Icon=routewright' "$desktop" || { echo "FAIL: the menu entry names another icon"; fail=1; }

# Every command rwtool --help lists is described in its manual page.
commands=$("$prefix/bin/rwtool" --help | awk '/^  [a-z]/ {print $1}')
[ -n "$commands" ] || { echo "FAIL: rwtool --help lists no commands"; fail=1; }
for c in $commands; do
    grep -q "^\\\\fB$c\\\\fR" "$prefix/share/man/man1/rwtool.1" || { echo "FAIL: rwtool.1 lacks $c"; fail=1; }
done
grep -qF "\\fI$example\\fR" "$prefix/share/man/man1/routewright.1" ||
    { echo "FAIL: routewright.1 does not name the installed example $example"; fail=1; }
grep -q "@" "$prefix/share/man/man1/routewright.1" && { echo "FAIL: routewright.1 kept a placeholder"; fail=1; }
if command -v man >/dev/null; then
    for page in routewright rwtool; do
        warn=$(MANWIDTH=80 man --warnings -l "$prefix/share/man/man1/$page.1" 2>&1 >/dev/null)
        [ -z "$warn" ] || { echo "FAIL: $page.1: $warn"; fail=1; }
    done
fi
"$prefix/bin/rwtool" tcx SKG032 --data "$example" | grep -q '<CoursePoint>' ||
    { echo "FAIL: installed rwtool cannot read the installed example"; fail=1; }

# First start from the menu: HOME without a Routewright folder, started elsewhere. The window stays up,
# so the program is stopped once the folder is there. A marker shows the installed copy was used.
touch "$example/INSTALLED.MARK"
home=$prefix/home
mkdir -p "$home" "$prefix/elsewhere"
(cd "$prefix/elsewhere" && env -u RW_HOME HOME="$home" QT_QPA_PLATFORM=offscreen timeout 20 "$prefix/bin/routewright" \
    >/dev/null 2>&1 &
 echo $! >"$prefix/pid")
for _ in $(seq 1 100); do
    [ -e "$home/Routewright/RWv30.INI" ] && break
    sleep 0.2
done
kill "$(cat "$prefix/pid")" 2>/dev/null
wait 2>/dev/null
[ -e "$home/Routewright/INSTALLED.MARK" ] || { echo "FAIL: ~/Routewright not made from the installed example"; fail=1; }
cmp -s "$example/ROUTES3.LIB" "$home/Routewright/ROUTES3.LIB" || { echo "FAIL: routes not copied"; fail=1; }
for f in skc_map1.gif zoom.ico; do
    cmp -s "$maps/$f" "$home/Routewright/$f" || { echo "FAIL: the map's $f did not arrive in the home"; fail=1; }
done
diff -r "$maps/TOPO" "$home/Routewright/TOPO" >/dev/null || { echo "FAIL: the map tiles did not arrive in the home"; fail=1; }
[ -z "$(ls -A "$prefix/elsewhere")" ] || { echo "FAIL: the first start wrote into the folder it was started in"; fail=1; }
exit $fail
