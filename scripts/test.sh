#!/usr/bin/env bash
# Installs what is missing, builds, and runs every test: a bounded fuzz run
# of the level choice (clang, libFuzzer), the whole suite built with
# AddressSanitizer and UndefinedBehaviorSanitizer, then the whole suite of
# the ordinary build, which is also the one scripts/play.sh starts (on X and
# on Wayland), the set-up on a fresh Debian 12 root, and the Debian package:
# its installed-package tests, piuparts, reproducibility and source package.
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

bash tests/web/web_test.sh  # the web page, on this machine only: emscripten build, rules' tests under node, headless Chromium
# As root: the set-up on a fresh Debian 12, and the Debian package built once
# and checked as a distribution would.
bash tests/fresh-root/fresh_root_test.sh
bash tests/package/package_test.sh
