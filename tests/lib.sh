# shellcheck shell=bash
# Sourced by the test scripts: a check that says what it checks, a wait with
# a bound, and a part of a run with its time. Checks and parts count into
# passed and failures, and the script ends on its count: [[ $failures -eq 0 ]].
passed=0 failures=0

# check <what> <command...>: "ok: <what>" when the command succeeds,
# "FAILED: <what>" on the standard error and one more failure when not.
check() {
  local what=$1; shift
  if "$@"; then
    echo "ok: $what"; passed=$((passed + 1))
  else
    echo "FAILED: $what" >&2; failures=$((failures + 1))
  fi
}

# within <seconds> <command...>: true once the command is, false when time
# runs out.
within() {
  local deadline=$((SECONDS + $1)); shift
  until "$@"; do
    ((SECONDS < deadline)) || return 1
    sleep 0.2
  done
}

# part <what> <command...>: runs it under a heading, then prints its verdict
# and time and counts it. Whatever it gives, the run goes on.
part() {
  local what=$1 start=$SECONDS status=0; shift
  echo "== $what"
  "$@" || status=$?
  if ((status == 0)); then
    echo "== $what: passed in $((SECONDS - start)) s"; passed=$((passed + 1))
  else
    echo "== $what: FAILED in $((SECONDS - start)) s" >&2; failures=$((failures + 1))
  fi
}
