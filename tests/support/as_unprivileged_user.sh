#!/usr/bin/env bash
# Runs a test program as a user that file permissions hold for: as it is
# when not root, else as nobody with a home of its own. A run in which the
# tests skipped themselves, or that ran none, fails.
set -euo pipefail
if [[ $(id -u) -ne 0 ]]; then
  output=$("$@" 2>&1) || { echo "$output"; exit 1; }
else
  home=$(mktemp -d)
  trap 'rm -rf "$home"' EXIT
  # The build folder may be closed to other users, so the program runs from
  # a copy in the home.
  program=$home/$(basename "$1")
  cp "$1" "$program"
  shift
  chown -R 65534:65534 "$home"
  output=$(setpriv --reuid=65534 --regid=65534 --clear-groups \
           env HOME="$home" XDG_RUNTIME_DIR="$home" "$program" "$@" 2>&1) || { echo "$output"; exit 1; }
fi
echo "$output"
if grep -q '^\[  SKIPPED \]' <<<"$output"; then echo "tests skipped themselves" >&2; exit 1; fi
grep -q '^\[  PASSED  \] [1-9]' <<<"$output" || { echo "no test ran" >&2; exit 1; }
