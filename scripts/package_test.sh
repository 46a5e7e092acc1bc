#!/usr/bin/env bash
# Builds the Debian package from a built folder, installs it on this machine, starts the installed
# program under Xvfb as from the menu (a fresh HOME: ~/Routewright is made, the window shows), runs the
# installed rwtool, and removes the package again.
#   scripts/package_test.sh [BUILD_DIR] [SCREENSHOT.png]
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
build=$(cd "${1:-$top/build}" && pwd)
shot=${2:-}
SUDO=""
[ "$(id -u)" -ne 0 ] && SUDO="sudo"
export DEBIAN_FRONTEND=noninteractive

if dpkg-query -W -f='${Status}' routewright 2>/dev/null | grep -q "install ok installed"; then
    echo "routewright is installed on this machine already; remove it first (apt-get remove routewright)"
    exit 1
fi
work=$(mktemp -d)
installed=
cleanup() {
    [ -z "$installed" ] || $SUDO apt-get remove -y -qq routewright >/dev/null || true
    rm -rf "$work"
}
trap cleanup EXIT
fail=0

rm -f "$build"/routewright_*.deb
# A build brought up to date regenerates CPack's configuration too.
cmake --build "$build" >"$work/build.log" 2>&1 || { cat "$work/build.log"; exit 1; }
(cd "$build" && cpack -G DEB) >"$work/cpack.log" 2>&1 || { cat "$work/cpack.log"; exit 1; }
debs=("$build"/routewright_*_"$(dpkg --print-architecture)".deb)
deb=${debs[0]}
[ -f "$deb" ] || { echo "FAIL: cpack made no routewright_<version>_<arch>.deb"; cat "$work/cpack.log"; exit 1; }
echo "built $(basename "$deb") ($(du -h "$deb" | cut -f1))"

dpkg-deb -c "$deb" | awk '{print $6}' >"$work/contents"
for f in usr/bin/routewright usr/bin/rwtool usr/share/icons/hicolor/scalable/apps/routewright.svg \
         usr/share/man/man1/routewright.1.gz usr/share/man/man1/rwtool.1.gz \
         usr/share/routewright/example/RWv30.INI usr/share/routewright/example-maps/skc_map1.gif; do
    grep -qx "\./$f" "$work/contents" || { echo "FAIL: the package lacks /$f"; fail=1; }
done
grep -q '^\./usr/share/applications/.*\.desktop$' "$work/contents" || { echo "FAIL: no menu entry"; fail=1; }
grep -q '^\./usr/share/metainfo/.*\.metainfo\.xml$' "$work/contents" || { echo "FAIL: no AppStream record"; fail=1; }
depends=$(dpkg-deb -f "$deb" Depends)
echo "Depends: $depends"
for p in libqt6widgets6 libqt6printsupport6 qt6-qpa-plugins libexpat1 zlib1g libbz2-1.0; do
    [[ ", $depends," == *", $p "* || ", $depends," == *", $p,"* ]] || { echo "FAIL: Depends lacks $p"; fail=1; }
done

$SUDO apt-get install -y -qq "$deb" >"$work/apt.log" 2>&1 || { cat "$work/apt.log"; exit 1; }
installed=1
version=$(/usr/bin/rwtool --version) || true
[[ "$version" == *"$(dpkg-deb -f "$deb" Version)"* ]] ||
    { echo "FAIL: the installed rwtool --version says \"$version\", not the package's version"; fail=1; }
page=$(zcat /usr/share/man/man1/routewright.1.gz)
[[ "$page" == *'\fI/usr/share/routewright/example\fR'* ]] ||
    { echo "FAIL: routewright(1) does not name /usr/share/routewright/example"; fail=1; }
appstreamcli validate --no-net /usr/share/metainfo/*.metainfo.xml >"$work/validate.log" 2>&1 ||
    { echo "FAIL: appstreamcli validate:"; cat "$work/validate.log"; fail=1; }

# First start as from the menu: a fresh HOME, started in an empty folder, on an X display. The window
# stays up, so the program is stopped once its window shows.
home=$work/home
mkdir -p "$home" "$work/elsewhere"
cat >"$work/start.sh" <<'EOF'
/usr/bin/routewright >"$1/routewright.log" 2>&1 &
pid=$!
shown=
for _ in $(seq 1 150); do
    xdotool search --onlyvisible --name '^Routewright' >/dev/null 2>&1 && { shown=1; break; }
    sleep 0.2
done
[ -z "$shown" ] || [ -z "$2" ] || { sleep 1; import -window root "$2"; }
kill "$pid" 2>/dev/null
wait "$pid" 2>/dev/null
[ -n "$shown" ]
EOF
(cd "$work/elsewhere" &&
 env -u RW_HOME -u QT_QPA_PLATFORM HOME="$home" timeout 90 \
     xvfb-run -a -s "-screen 0 1280x1024x24" bash "$work/start.sh" "$work" "$shot") ||
    { echo "FAIL: the installed program showed no window"; cat "$work/routewright.log"; fail=1; }
[ -s "$home/Routewright/RWv30.INI" ] || { echo "FAIL: ~/Routewright not made from the installed example"; fail=1; }
[ -d "$home/Routewright/TOPO" ] || { echo "FAIL: the installed map did not arrive in ~/Routewright"; fail=1; }
[ -z "$(ls -A "$work/elsewhere")" ] || { echo "FAIL: the first start wrote into the folder it was started in"; fail=1; }

$SUDO apt-get remove -y -qq routewright >"$work/apt.log" 2>&1 || { cat "$work/apt.log"; fail=1; }
installed=
[ ! -e /usr/bin/routewright ] || { echo "FAIL: /usr/bin/routewright is left after removing the package"; fail=1; }
[ $fail -eq 0 ] && echo "package test passed"
exit $fail
