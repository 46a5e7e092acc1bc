#!/usr/bin/env bash
# The include check over a small tree: each include against a folder's allow-list or the layer order
# (quoted or written as a system header) is named with the rule it breaks, the allowed directions
# pass, and the check fails.
set -u
src=$2
out=$(python3 "$src/scripts/check_includes.py" "$src/tests/data/includes")
rc=$?
fail=0
[ $rc = 1 ] || { echo "FAIL: exit $rc, wanted 1"; fail=1; }
expected='app/ui/load_form.cpp:2: #include "tests/support/fake_platform.h": tests/ is for tools and tests; the program never includes it
common/session.h:3: #include "views/view_state.h": common/ may not include views/ (common/ may include no other folder)
fuzz/roads_fuzz.cpp:1: #include <routes/tracing.h>: a project header is included as a system one: write it in quotes
fuzz/roads_fuzz.cpp:2: #include "platform/picture_box.h": a core file may not include a platform file (layers: core < draw < platform < ui)
platform/char_measure.h:2: #include "app/char_size.h": platform/ may not include app/ (platform/ may include common/)
roads/road_files.cpp:2: #include "app/settings_file.h": roads/ may not include app/ (roads/ may include common/)
routes/tracing.cpp:2: #include "platform/picture_box.h": a core file may not include a platform file (layers: core < draw < platform < ui)
views/draw/plan_view.cpp:3: #include "views/ui/big_window.h": a draw file may not include a ui file (layers: core < draw < platform < ui)
views/ui/big_plots.cpp:2: #include "app/ui/main_window.h": views/ may not include app/ (views/ may include common/, platform/)
views/ui/big_plots.cpp:3: #include "big_window.h": an include names its folder from the top ("views/...")'
got=$(grep -v ' include(s) against the rules' <<<"$out")
[ "$got" = "$expected" ] || { echo "FAIL: the check reported"; echo "$got"; diff <(echo "$expected") <(echo "$got"); fail=1; }
exit $fail
