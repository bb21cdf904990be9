#!/usr/bin/env bash
# Builds the package twice from the unpacked source package with reprotest,
# the second build with another build path, time, umask, locale, time zone,
# number of cores, file order, home and kernel, and compares the .deb files
# byte for byte; on a difference diffoscope shows where. The first build is
# also the source package's own: the same version, and the same program with
# the same build number in its caption, as the package built from git.
set -euo pipefail
cd "$(dirname "$0")/../.."
source tests/lib.sh
source tests/package/built.sh
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
dpkg-source -x "$dsc" "$scratch/source" >/dev/null 2>&1

# ccache would hand both builds the same objects; each compiles for itself.
# The packages' checksums are shown; on a difference, diffoscope's report.
varied_builds_agree() {
  if reprotest --vary=-user_group --store-dir="$scratch/artifacts" --source-root="$scratch/source" \
       "CCACHE_DISABLE=1 dpkg-buildpackage --no-sign -b" '../*.deb' -- null >"$scratch/reprotest.log" 2>&1; then
    grep -E '^[0-9a-f]{64} ' "$scratch/reprotest.log" || true
  else
    tail -n 80 "$scratch/reprotest.log"
    false
  fi
}
check "reprotest: two builds with varied surroundings give byte-identical packages" varied_builds_agree

# The source package's build against the git build.
source_deb=$(ls "$scratch"/artifacts/control/kubrin_*.deb 2>/dev/null || true)
check "reprotest kept the package built from the source package" test -n "$source_deb"
if [[ -n $source_deb ]]; then
  check "the source package builds version $version" test "$(dpkg-deb -f "$source_deb" Version)" == "$version"
  dpkg-deb -x "$source_deb" "$scratch/from-source"
  dpkg-deb -x "$deb" "$scratch/from-git"
  program=usr/lib/games/kubrin/kubrin
  check "its program carries build number $version for the caption" grep -qaF "$version" "$scratch/from-source/$program"
  check "its program is the git build's, byte for byte" cmp -s "$scratch/from-source/$program" "$scratch/from-git/$program"
fi
echo "reproducibility test: $failures failed"
[[ $failures -eq 0 ]]
