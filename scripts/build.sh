#!/usr/bin/env bash
# Installs what is missing, then configures and builds.
#   build.sh play   the game alone, into build/
#   build.sh test   the game with its tests and benchmarks, into build/
#   build.sh test <folder> [<CMake option>...] [--target <target>...]
#                   the same into another folder, the options (-D...) given
#                   over those, and only the targets named where any are
# A folder is configured when it is new, when options are given, and when
# the tests are asked of one first configured for playing.
set -euo pipefail
cd "$(dirname "$0")/.."

mode=${1:-test} folder=${2:-build}
if [[ $mode != play && $mode != test ]] || { [[ $mode == play ]] && (($# > 1)); }; then
  echo "usage: $0 play | test [<folder> [<CMake option>...] [--target <target>...]]" >&2
  exit 2
fi
shift "$(($# < 2 ? $# : 2))"
options=() targets=()
while (($#)); do
  if [[ $1 == --target ]]; then shift; targets=(--target "$@"); break; fi
  options+=("$1"); shift
done

bash scripts/install-deps.sh "$mode"
with_tests=$([[ $mode == test ]] && echo ON || echo OFF)
# Every build of ours uses the compiler cache where there is one (the tests
# install it); the package's own builds never come here, so theirs are
# compiled afresh. The cache serves any folder the tree is in; a build's
# debug information may then name the folder that filled it.
launcher=()
if command -v ccache >/dev/null; then
  launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache)
  export CCACHE_BASEDIR=$PWD CCACHE_NOHASHDIR=1
fi
if [[ ! -f $folder/CMakeCache.txt || ${#options[@]} -gt 0 ]] ||
   { [[ $mode == test ]] && ! grep -q '^KUBRIN_TESTS:BOOL=ON' "$folder/CMakeCache.txt"; }; then
  cmake -S . -B "$folder" -G Ninja -DKUBRIN_WERROR=ON "${launcher[@]}" -DCMAKE_BUILD_TYPE=RelWithDebInfo \
        -DKUBRIN_TESTS="$with_tests" -DKUBRIN_BENCH="$with_tests" "${options[@]}"
fi
cmake --build "$folder" "${targets[@]}"
