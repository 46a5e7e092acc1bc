#!/usr/bin/env bash
# Prints a route sheet and a ride listing through a real CUPS queue: starts a private cupsd (its own
# socket, spool and logs in a temporary folder, so a scheduler the machine runs is left alone), adds a
# cups-pdf queue, runs CupsPrinting.* of the window tests against it and stops the scheduler again,
# whatever happens.
# Exits 77 (skipped) when the machine cannot run it: not root, CUPS or cups-pdf missing, or a
# scheduler that does not start.
# Usage: cups_print.sh UI_TESTS
set -u
ui_tests=$1
skip() { echo "SKIPPED: $*"; exit 77; }

[ "$(id -u)" = 0 ] || skip "cups-pdf runs as root only; run as root (as CI does)"
for tool in cupsd lpadmin lpstat pdftotext; do
    command -v "$tool" > /dev/null || skip "$tool is not installed (scripts/install-deps.sh installs it)"
done
[ -x /usr/lib/cups/backend/cups-pdf ] || skip "the cups-pdf backend is not installed (printer-driver-cups-pdf)"
ppd=$(ls /usr/share/ppd/cups-pdf/CUPS-PDF_noopt.ppd /usr/share/ppd/cups-pdf/CUPS-PDF*.ppd 2>/dev/null | head -1)
[ -n "$ppd" ] || skip "no CUPS-PDF PPD in /usr/share/ppd/cups-pdf"

top=$(mktemp -d /tmp/rw-cups.XXXXXX)
chmod 755 "$top"
pid=""
queue=rwtest$$
pdf_dir=$(getent passwd "$(id -un)" | cut -d: -f6)/PDF
cleanup() {
    if [ -n "$pid" ] && kill -0 "$pid" 2> /dev/null; then
        kill "$pid"
        for _ in $(seq 50); do kill -0 "$pid" 2> /dev/null || break; sleep 0.1; done
        kill -9 "$pid" 2> /dev/null
    fi
    # The sheet this run printed, by the queue's job names.
    [ -f "$top/started" ] && find "$pdf_dir" -maxdepth 1 -name '*.pdf' -newer "$top/started" -delete 2> /dev/null
    rm -rf "$top"
}
trap cleanup EXIT
trap 'exit 1' INT TERM

mkdir -p "$top/etc" "$top/spool/tmp" "$top/cache" "$top/log" "$top/run" "$top/state"
cat > "$top/etc/cupsd.conf" << CONF
Listen $top/run/cups.sock
LogLevel warn
Browsing No
<Location />
  Order allow,deny
  Allow all
</Location>
<Location /admin>
  Order allow,deny
  Allow all
</Location>
CONF
cat > "$top/etc/cups-files.conf" << CONF
ServerRoot $top/etc
RequestRoot $top/spool
TempDir $top/spool/tmp
CacheDir $top/cache
StateDir $top/state
ErrorLog $top/log/error_log
AccessLog $top/log/access_log
PageLog $top/log/page_log
CONF
export CUPS_SERVER=$top/run/cups.sock
cupsd -f -c "$top/etc/cupsd.conf" -s "$top/etc/cups-files.conf" < /dev/null > "$top/log/cupsd.out" 2>&1 &
pid=$!
for _ in $(seq 100); do
    timeout 5 lpstat -r 2> /dev/null | grep -q "is running" && break
    kill -0 "$pid" 2> /dev/null || break
    sleep 0.1
done
timeout 5 lpstat -r 2> /dev/null | grep -q "is running" ||
    { cat "$top/log/cupsd.out" "$top/log/error_log" 2> /dev/null; skip "cupsd did not start here"; }
# Poppler's cairo renderer keeps the text of Qt's fonts readable through the PostScript step; the
# default renderers turn it into glyphs that pdftotext cannot read back.
timeout 20 lpadmin -p "$queue" -E -v cups-pdf:/ -P "$ppd" -o pdftops-renderer-default=pdftocairo 2> "$top/log/lpadmin" ||
    { cat "$top/log/lpadmin"; skip "lpadmin could not add a cups-pdf queue"; }
mkdir -p "$pdf_dir"
touch "$top/started"
sleep 1  # file times are compared in whole seconds

RW_CUPS_QUEUE=$queue RW_CUPS_PDF_DIR=$pdf_dir QT_QPA_PLATFORM=offscreen \
    timeout 150 "$ui_tests" --gtest_filter='CupsPrinting.*' < /dev/null 2>&1 | tee "$top/log/test.out"
status=${PIPESTATUS[0]}
# A filter that matched nothing, or tests that skipped, would pass without printing anything.
if [ $status = 0 ] && { ! grep -q '^\[  PASSED  \] [1-9]' "$top/log/test.out" ||
    grep -q '^\[  SKIPPED \]' "$top/log/test.out"; }; then
    echo "the CUPS tests did not run"
    status=1
fi
if [ $status != 0 ]; then
    echo "--- cupsd error log"
    cat "$top/log/error_log" 2> /dev/null
fi
exit $status
