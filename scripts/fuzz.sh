#!/usr/bin/env bash
# Builds the fuzz targets in build-fuzz/ and runs each for a fixed time:
#   scripts/fuzz.sh [--no-build] [SECONDS_PER_TARGET] [TARGET...]
# Targets: settings roads_a roads_b start routes route_text ridelog listing hgt osm_extract commit_marker one_way (default: all), 600 s each by default.
# First replays the saved reproducers in fuzz/regressions/TARGET/, then fuzzes from the seeds (test
# fixtures, example data and fuzz/seeds/) and the corpus kept in build-fuzz/corpus/TARGET/. New
# crashes, timeouts, sanitizer reports and round-trip differences land in build-fuzz/findings/TARGET/.
# Exits non-zero when any reproducer still fails or anything new was found.
# RW_FUZZ_KEEP_GOING=1 goes on fuzzing after a finding (libFuzzer fork mode) instead of stopping.
# RW_FUZZ_DIR chooses another build directory.
set -uo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
build=${RW_FUZZ_DIR:-$top/build-fuzz}
all_targets=(settings roads_a roads_b start routes route_text ridelog listing hgt osm_extract commit_marker one_way
             activity)

do_build=1
if [ "${1:-}" = "--no-build" ]; then do_build=0; shift; fi
seconds=600
if [[ "${1:-}" =~ ^[0-9]+$ ]]; then seconds=$1; shift; fi
targets=("$@")
[ ${#targets[@]} -eq 0 ] && targets=("${all_targets[@]}")
for t in "${targets[@]}"; do
  [[ " ${all_targets[*]} " == *" $t "* ]] || { echo "unknown fuzz target: $t (have: ${all_targets[*]})"; exit 2; }
done

# Longest input per target: room for a full file of the kind without letting the fuzzer waste time
# on sizes no reader path needs.
max_len() {
  case $1 in
    settings | start | route_text | listing | hgt | one_way) echo 4096 ;;
    *) echo 8192 ;;
  esac
}
dict() {
  case $1 in
    settings) echo settings ;;
    roads_a | roads_b | start) echo roads ;;
    routes | route_text) echo routes ;;
    ridelog) echo ridelog ;;
    listing) echo listing ;;
    hgt) echo hgt ;;
    osm_extract) echo osm ;;
    commit_marker) echo commit_marker ;;
    one_way) echo one_way ;;
    activity) echo activity ;;
  esac
}

if [ $do_build -eq 1 ]; then
  bash "$top/scripts/install-fuzz-deps.sh" || exit 1
  mkdir -p "$build"
  if ! cmake -S "$top" -B "$build" -G Ninja -DRW_FUZZ=ON -DCMAKE_CXX_COMPILER=clang++ \
      > "$build/configure.log" 2>&1; then
    cat "$build/configure.log"
    exit 1
  fi
  cmake --build "$build" --target "${targets[@]/#/fuzz_}" || exit 1
fi

# Seeds are assembled afresh each run from the fixtures, so nothing large is copied into the repo.
seed_files() {
  local d=$top/tests/data e=$top/data/example
  case $1 in
    settings) find "$d" "$e" -iname 'RWv30.INI' ;;
    roads_a) find "$d" "$e" -name 'ROADS3a.LIB' -o -name 'bad_a_*.LIB' ;;
    roads_b) find "$d" -name 'ROADS3b.LIB' -o -name 'bad_b_*.LIB' -o -name 'ok_b_*.LIB' ;;
    start) find "$d" "$e" -name 'START.LIB' -o -name 'bad_start_*.LIB' ;;
    routes) find "$d" "$e" -name 'ROUTES3.LIB' -o -name 'ROUTES3.golden' ;;
    ridelog) find "$d" "$e" -name 'RIDELOG*.LIB' ;;
    route_text) ;;
    listing) find "$d/sheets" -name '*.txt' ;;
    hgt) ;;
    osm_extract) find "$d/osm" -name '*.osm' ;;
    one_way) find "$d" -name 'ONEWAY*.LIB' -o -name 'bad_oneway_*.LIB' ;;
    activity) ;;
  esac
}

assemble_seeds() {
  local t=$1 out=$build/seeds/$1 n=0 f
  rm -rf "$out"
  mkdir -p "$out"
  while read -r f; do
    [ -n "$f" ] && cp "$f" "$out/$(echo "${f#"$top"/}" | tr / _)"
  done < <(seed_files "$t")
  [ -d "$top/fuzz/seeds/$t" ] && cp "$top/fuzz/seeds/$t"/* "$out/" 2>/dev/null
  case $t in
    roads_b)
      # The example ROADS3b.LIB is larger than an input may be: cut it at block headers (a number
      # within columns 1 to 4) into pieces that each read as a whole file.
      awk -v out="$out/example_roads_b_" -v limit="$(max_len roads_b)" '
        substr($0, 1, 4) ~ /[0-9]/ && size > limit / 2 { close(file); n++; size = 0 }
        { file = out n; print > file; size += length($0) + 1 }' "$top/data/example/ROADS3b.LIB"
      ;;
    route_text)
      # Every route of the routes fixtures as the exported text of one route: title, number line,
      # entry lines, CR LF between lines.
      for f in $(seed_files routes); do
        awk -v out="$out/route_$(basename "$(dirname "$f")")_" '
          { sub(/\r$/, ""); line[NR] = $0 }
          END {
            for (i = 2; i <= NR; i++) if (line[i] ~ /miles,.*feet,.*points/) start[++k] = i - 1
            start[k + 1] = NR + 1
            for (r = 1; r <= k; r++) {
              file = out r; text = ""
              for (j = start[r]; j < start[r + 1]; j++) text = text (j > start[r] ? "\r\n" : "") line[j]
              printf "%s", text > file; close(file)
            }
          }' "$f"
      done
      ;;
  esac
  n=$(find "$out" -type f | wc -l)
  echo "$n"
}

# One line per kind of finding: the round-trip message with its quoted text and numbers blanked, or
# the sanitizer's source location and the first function of ours that called into it.
signature() {
  local out
  out=$("$1" "${@:3}" "$2" 2>&1)
  if grep -q 'round trip:' <<< "$out"; then
    grep -m1 'round trip:' <<< "$out" | sed -E 's/"[^"]*"/"…"/g; s/route [^ ]+ /route … /g; s/[0-9]+/N/g; s/^== //'
  elif grep -q 'runtime error:' <<< "$out"; then
    local where caller
    where=$(grep -m1 'runtime error:' <<< "$out" | sed -E 's|^(\.\./)*||; s/ -?[0-9][0-9.e+-]* / N /g')
    caller=$(grep -E '^ +#[1-9] .* in ' <<< "$out" | grep -v 'fuzzer::\|LLVMFuzzer' | head -1 |
      sed -E 's/\(anonymous namespace\):://g; s/.* in ([^ (]+).* ([^ ]+:[0-9]+):[0-9]+$/\1 \2/; s|[^ ]*/\.\./||')
    echo "$where <- $caller"
  elif grep -q 'SUMMARY:' <<< "$out"; then
    grep -m1 'SUMMARY:' <<< "$out"
  else
    echo "other: $(grep -m1 'ERROR:' <<< "$out")"
  fi
}

triage() {
  local bin=$1 list=$2 f
  while read -r f; do
    [ -f "$f" ] && echo "$(signature "$bin" "$f" -runs=1) :: $f"
  done < "$list" | sort | awk -F' :: ' '{ n[$1]++; if (!($1 in ex)) ex[$1] = $2 }
    END { for (s in n) printf "    %4d x %s\n           e.g. %s\n", n[s], s, ex[s] }'
}

export UBSAN_OPTIONS=${UBSAN_OPTIONS:-print_stacktrace=1}
failed=0
summary=()
for t in "${targets[@]}"; do
  bin=$build/fuzz/fuzz_$t
  [ -x "$bin" ] || { echo "missing $bin: build first"; exit 1; }
  findings=$build/findings/$t
  corpus=$build/corpus/$t
  mkdir -p "$findings" "$corpus" "$build/logs"
  common=(-max_len="$(max_len "$t")" -timeout=10 -rss_limit_mb=2048 -dict="$top/fuzz/dict/$(dict "$t").dict")

  # Saved reproducers first: each must now run clean.
  regress_fail=0
  for f in "$top/fuzz/regressions/$t"/*; do
    [ -f "$f" ] || continue
    if ! "$bin" "${common[@]}" -runs=1 "$f" > "$build/logs/$t.regression.log" 2>&1; then
      echo "$t: reproducer still fails: ${f#"$top"/}"
      regress_fail=$((regress_fail + 1))
    fi
  done

  seeds=$(assemble_seeds "$t")
  find "$findings" -type f | sort > "$build/logs/$t.before"
  log=$build/logs/$t.log
  mode=()
  [ "${RW_FUZZ_KEEP_GOING:-0}" = 1 ] && mode=(-fork=1 -ignore_crashes=1 -ignore_timeouts=1 -ignore_ooms=1)
  echo "$t: fuzzing for ${seconds}s from $seeds seeds (log: ${log#"$top"/})"
  timeout -k 10 $((seconds + 120)) "$bin" "${common[@]}" "${mode[@]}" -max_total_time="$seconds" \
    -print_final_stats=1 -artifact_prefix="$findings/" "$corpus" "$build/seeds/$t" > "$log" 2>&1
  status=$?
  find "$findings" -type f | sort | comm -13 "$build/logs/$t.before" - > "$build/logs/$t.new"
  new=$(wc -l < "$build/logs/$t.new")
  if [ "$new" -gt 0 ]; then
    echo "$t: $new new finding(s), by kind:"
    triage "$bin" "$build/logs/$t.new"
  fi

  runs=$(grep -o 'stat::number_of_executed_units: [0-9]*' "$log" | tail -1 | grep -o '[0-9]*$')
  [ -z "$runs" ] && runs=$(grep -o '^#[0-9]*' "$log" | tail -1 | tr -d '#')
  cov=$(grep -o 'cov: [0-9]*' "$log" | tail -1 | grep -o '[0-9]*$')
  ft=$(grep -o 'ft: [0-9]*' "$log" | tail -1 | grep -o '[0-9]*$')
  if [ "$status" -eq 0 ] && [ "$new" -eq 0 ] && [ "$regress_fail" -eq 0 ]; then
    result=ok
  else
    failed=1
    result="FAILED (exit $status, $new new finding(s) in ${findings#"$top"/}, $regress_fail reproducer(s) failing)"
  fi
  summary+=("$(printf '%-10s runs %-10s cov %-6s ft %-7s %s' "$t" "${runs:-?}" "${cov:-?}" "${ft:-?}" "$result")")
done

echo "== fuzz summary (${seconds}s per target)"
printf '%s\n' "${summary[@]}"
exit $failed
