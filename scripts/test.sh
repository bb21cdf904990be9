#!/usr/bin/env bash
# Installs what is missing, builds, and runs the tests.
#   test.sh            every test: a bounded fuzz run of the level choice
#                      (clang, libFuzzer); the whole suite built with
#                      AddressSanitizer and UndefinedBehaviorSanitizer; the
#                      rules' and offscreen window's suites built with
#                      ThreadSanitizer; the whole suite of the ordinary
#                      build, which is also the one scripts/play.sh starts;
#                      the web page's tests; the Debian package's checks;
#                      the set-up on fresh Debian 12 and 13 roots; and, in
#                      the root of the release this machine is not, the
#                      ordinary suite and the package's checks once more
#   test.sh quick      the tests that need no display, root or package (the
#                      rules, platform, texts and offscreen window tests)
#   test.sh ordinary   the ordinary build's suite and the package's checks
#                      (what that second root runs)
# The checks that need root (the roots, installing the package) run with
# sudo when not run as root. --skip-root-checks leaves them out where
# neither can be had; otherwise their absence fails the run. Every part
# runs whatever the one before it gave, and the last line counts them.
set -euo pipefail
cd "$(dirname "$0")/.."

mode=all skip_root_checks=false
for argument; do
  case $argument in
    quick) mode=quick ;;
    ordinary) mode=ordinary ;;
    --skip-root-checks) skip_root_checks=true ;;
    *) echo "usage: $0 [quick|ordinary] [--skip-root-checks]" >&2; exit 2 ;;
  esac
done
jobs=$(nproc)

if [[ $mode == quick ]]; then
  bash scripts/build.sh test
  ctest --test-dir build -j"$jobs" -L '^(rules|platform|texts|window)$' --output-on-failure
  exit
fi

source tests/lib.sh
skipped=0
root_part() {  # root_part <what> <command...>: a part, as root
  local what=$1
  shift
  if [[ $(id -u) -eq 0 ]]; then
    part "$what" "$@"
  elif command -v sudo >/dev/null; then
    # git refuses a repository of another owner unless told it is safe.
    part "$what" sudo env GIT_CONFIG_COUNT=1 GIT_CONFIG_KEY_0=safe.directory GIT_CONFIG_VALUE_0="$PWD" \
      ${CI:+CI=$CI} PATH="$PATH" "$@"
  elif [[ $skip_root_checks == true ]]; then
    skipped=$((skipped + 1)); echo "== $what: skipped (neither root nor sudo)"
  else
    failures=$((failures + 1)); echo "== $what: not run, neither root nor sudo (--skip-root-checks to leave it out)" >&2
  fi
}
# Each part chains its steps with &&: errexit does not reach into a part.
fuzzed() {
  bash scripts/build.sh test build-fuzz -DCMAKE_CXX_COMPILER=clang++ \
      -DKUBRIN_FUZZ=ON -DKUBRIN_TESTS=OFF -DKUBRIN_BENCH=OFF -DKUBRIN_SANITIZE=address &&
    ctest --test-dir build-fuzz --output-on-failure
}
sanitized() {
  bash scripts/build.sh test build-sanitized -DCMAKE_BUILD_TYPE=Debug -DKUBRIN_SANITIZE=address -DKUBRIN_BENCH=OFF &&
    ctest --test-dir build-sanitized -j"$jobs" --output-on-failure
}
# Whether a program built with ThreadSanitizer starts here: one older than
# LLVM 18's, as GCC 12's is, cannot place its shadow memory where the kernel
# randomizes addresses with more bits than it knows ("unexpected memory
# mapping"); setarch -R then turns that off for the part's programs alone.
thread_sanitizer_starts() {  # thread_sanitizer_starts <folder>
  mkdir -p "$1" && echo 'int main() {}' | g++ -fsanitize=thread -x c++ - -o "$1/starts" && "$1/starts" 2>/dev/null
}
# The hint's tables are built on threads of their own, under the rules'
# tests and the window's alike: only those suites are built. Any report
# ends its test and fails it, as -fno-sanitize-recover does in the
# sanitized build.
threaded() {
  local run=() suppressions status=0
  thread_sanitizer_starts build-thread || run=(setarch "$(uname -m)" -R)
  # A copy that the read-only install's test, run as nobody, can read
  # where the checkout is closed to other users.
  suppressions=$(mktemp --suffix=.supp) && cp tests/support/tsan.supp "$suppressions" && chmod a+r "$suppressions" ||
    return
  local -x TSAN_OPTIONS="halt_on_error=1 second_deadlock_stack=1 history_size=7 suppressions='$suppressions'"
  "${run[@]}" bash scripts/build.sh test build-thread -DCMAKE_BUILD_TYPE=Debug -DCMAKE_CXX_FLAGS=-O1 \
      -DKUBRIN_SANITIZE=thread -DKUBRIN_BENCH=OFF --target rules_tests window_tests &&
    "${run[@]}" ctest --test-dir build-thread -j"$jobs" -L '^(rules|window)$' --output-on-failure || status=$?
  rm -f "$suppressions"
  return "$status"
}

part "the ordinary build" bash scripts/build.sh test
if [[ $mode == all ]]; then
  part "fuzzing the level choice" fuzzed
  part "the sanitized build's suite" sanitized
  part "the rules' and window's suites under ThreadSanitizer" threaded
fi
part "the ordinary build's suite" ctest --test-dir build -j"$jobs" --output-on-failure
if [[ $mode == all ]]; then
  part "the web page: the rules under node, the page in headless Chromium" bash tests/web/web_test.sh
fi

# The package is built as the user, then checked as a distribution would.
part "the packages, built and checked by lintian (scripts/package.sh)" bash scripts/package.sh
if [[ $mode == all ]]; then
  root_part "the package's checks" bash tests/package/package_test.sh
  source tests/fresh-root/roots.sh
  this=$(host_release)
  other=$([[ $this == bookworm ]] && echo trixie || echo bookworm)
  root_part "the set-up on a fresh $this root" bash tests/fresh-root/fresh_root_test.sh "$this"
  root_part "the set-up on a fresh $other root, then its suite and package" \
    bash tests/fresh-root/fresh_root_test.sh "$other" --suite
else
  # Reprotest varies the build far more than a release does; the machine's
  # own release runs it.
  root_part "the package's checks" bash tests/package/package_test.sh --without-reprotest
fi

echo "parts: $passed passed, $failures failed, $skipped skipped"
[[ $failures -eq 0 ]]
