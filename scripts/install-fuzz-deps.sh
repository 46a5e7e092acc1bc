#!/usr/bin/env bash
# Installs what the fuzz build needs beyond scripts/install-deps.sh: clang and its runtime libraries
# (libFuzzer and the sanitizers).
set -euo pipefail
exec "$(dirname "$0")/install-deps.sh" clang libclang-rt-dev cmake ninja-build
