#!/usr/bin/env bash
# The Debian package as a distribution takes it: built once, binary and
# source (when dist/ lacks the committed tree's), then checked in turn, each
# check a part with its verdict and time. --without-reprotest leaves out the
# two builds in varied surroundings.
# Needs root (autopkgtest installs here, piuparts makes a chroot).
set -euo pipefail
cd "$(dirname "$0")/../.."
reprotest=true
[[ ${1:-} == --without-reprotest ]] && reprotest=false
if [[ $(id -u) -ne 0 ]]; then
  echo "package tests: need root to install the package and make chroots" >&2
  exit 1
fi
source tests/lib.sh
symbols_split() {
  local program listing sections
  program=$(mktemp)
  dpkg-deb --fsys-tarfile "$deb" | tar -xO ./usr/lib/games/kubrin/kubrin > "$program"
  sections=$(readelf -S "$program"); rm -f "$program"
  listing=$(dpkg-deb -c "$dbgsym")
  grep -q '/usr/lib/debug/.build-id/.*\.debug$' <<<"$listing" && grep -q '\.text' <<<"$sections" &&
    ! grep -q '\.debug_info' <<<"$sections"
}

source tests/package/built.sh
part "the program is stripped, its symbols in the dbgsym package" symbols_split
part "installed-package tests (autopkgtest)" bash tests/package/autopkgtest.sh
part "software centre entry (appstreamcli compose)" bash tests/package/appstream.sh
part "install, remove, purge in a fresh chroot (piuparts)" bash tests/package/piuparts.sh
if [[ $reprotest == true ]]; then
  part "reproducible, and the source package builds the same (reprotest)" bash tests/package/reproducible.sh
fi
echo "package tests: $failures failed"
[[ $failures -eq 0 ]]
