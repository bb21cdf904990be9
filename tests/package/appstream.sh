#!/usr/bin/env bash
# What a software centre reads: appstreamcli compose on the package's
# installed tree gives a catalog entry for the game with its icon and all
# its languages, and reports no error and no warning.
set -euo pipefail
cd "$(dirname "$0")/../.."
source tests/lib.sh
source tests/package/built.sh
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
dpkg-deb -x "$deb" "$scratch/tree"
report=$(appstreamcli compose --no-net --no-color --print-report=full --origin=kubrin \
           --result-root="$scratch/out" "$scratch/tree" 2>&1) || true
check "compose succeeds" grep -q '^Success!' <<<"$report"
# Informational notes stay: AppStream 0.16 does not know <developer id="...">.
check "compose reports no error and no warning" bash -c "! grep -E '^  [EW]: ' <<<'$report'"
catalog=$(zcat "$scratch"/out/usr/share/swcatalog/xml/kubrin.xml.gz 2>/dev/null || true)
entry() { xmllint --xpath "$1" - <<<"$catalog" 2>/dev/null; }
check "the entry is the game's" test "$(entry 'string(//component/id)')" == io.github.kubrin.Kubrin
check "with its icon" bash -c "[[ -n \$(ls '$scratch'/out/usr/share/swcatalog/icons/kubrin/64x64/io.github.kubrin.Kubrin.png) ]] &&
  grep -q '<icon type=\"cached\"' <<<'$catalog'"
# An entry without languages is a failure to report, not a reason to stop.
languages=$(grep -o '<lang [^>]*>[^<]*' <<<"$catalog" | sed 's/.*>//' | sort | tr '\n' ' ' || true)
shipped=$(grep -v '^#' po/LINGUAS | sort | tr '\n' ' ')
check "with all its languages: $shipped" test "$languages" == "$shipped"
[[ $failures -eq 0 ]] || echo "$report"
echo "software centre test: $failures failed"
[[ $failures -eq 0 ]]
