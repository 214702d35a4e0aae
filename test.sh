#!/usr/bin/env bash
# Installs what is missing, builds all three programs and runs the tests. Arguments go to ctest.
set -euo pipefail
cd "$(dirname "$0")"

tools/install-packages.sh
cmake --preset release >/dev/null
cmake --build build
ctest --test-dir build --parallel "$(nproc)" --output-on-failure "$@"
