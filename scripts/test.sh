#!/usr/bin/env bash
# Installs what is missing, builds, and runs every test: a bounded fuzz run
# of the level choice (clang, libFuzzer), the whole suite built with
# AddressSanitizer and UndefinedBehaviorSanitizer, then the whole suite of
# the ordinary build, which is also the one scripts/play.sh starts, and the
# Debian package installed and played for real.
set -euo pipefail
cd "$(dirname "$0")/.."

bash scripts/build.sh test

configure_once() {
  local folder=$1
  shift
  [[ -f $folder/CMakeCache.txt ]] || cmake -S . -B "$folder" -G Ninja -DKUBRIN_WERROR=ON "$@"
}

configure_once build-fuzz -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DKUBRIN_FUZZ=ON -DKUBRIN_TESTS=OFF -DKUBRIN_SANITIZE=ON
cmake --build build-fuzz --target level_choice_fuzzer
ctest --test-dir build-fuzz --output-on-failure

configure_once build-sanitized -DCMAKE_BUILD_TYPE=Debug -DKUBRIN_SANITIZE=ON
cmake --build build-sanitized
ctest --test-dir build-sanitized --output-on-failure

ctest --test-dir build --output-on-failure

# The Debian package, built, installed, played as nobody and purged (as root).
bash tests/package/package_test.sh
