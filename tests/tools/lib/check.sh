# Shared by the rwtool test scripts (sourced, not a test of its own): compare, count, report.
failures=0

check() {  # name expected actual
    if [ "$2" != "$3" ]; then
        echo "FAIL: $1"
        diff <(printf '%s\n' "$2") <(printf '%s\n' "$3")
        failures=$((failures + 1))
    fi
}

status() {  # the exit status of a command, its output dropped
    "$@" >/dev/null 2>&1
    echo $?
}

finish() {  # the script's end: a summary line and the exit status
    if [ "$failures" -gt 0 ]; then
        echo "$failures check(s) failed"
        exit 1
    fi
    echo "all checks passed"
    exit 0
}
