#!/usr/bin/env bash
# Installs what is missing, then configures (once) and builds into build/.
#   build.sh play   the game alone
#   build.sh test   the game with its tests and benchmarks
set -euo pipefail
cd "$(dirname "$0")/.."

mode=${1:-test}
bash scripts/install-deps.sh "$mode"
with_tests=$([[ $mode == test ]] && echo ON || echo OFF)
# A compiler cache where there is one (the tests install it); the package's
# own builds never use it, so theirs are compiled afresh.
launcher=()
command -v ccache >/dev/null && launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache)
if [[ ! -f build/CMakeCache.txt ]]; then
  cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DKUBRIN_WERROR=ON "${launcher[@]}" \
        -DKUBRIN_TESTS="$with_tests" -DKUBRIN_BENCH="$with_tests"
elif [[ $mode == test ]] && ! grep -q '^KUBRIN_TESTS:BOOL=ON' build/CMakeCache.txt; then
  # First configured for playing: the tests need their part of the build too.
  cmake -S . -B build -DKUBRIN_TESTS=ON -DKUBRIN_BENCH=ON
fi
cmake --build build
