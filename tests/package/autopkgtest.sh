#!/usr/bin/env bash
# Runs the package's own installed-package tests (debian/tests) with
# autopkgtest on this machine, then purges what it installed.
# Needs root: the null runner installs the package here.
set -euo pipefail
cd "$(dirname "$0")/../.."
source tests/package/built.sh
purge() {
  local leftover
  leftover=$(dpkg-query -W -f='${Package} ${Status}\n' kubrin autopkgtest-satdep 2>/dev/null | awk '/ installed$/ {print $1}' || true)
  if [[ -n $leftover ]]; then
    DEBIAN_FRONTEND=noninteractive apt-get purge -y -q $leftover >/dev/null
  fi
}
trap purge EXIT
# The null runner installs on this machine: one run at a time.
exec {lock}>/var/lock/kubrin-autopkgtest
flock "$lock"
autopkgtest "$deb" "$dsc" -- null
