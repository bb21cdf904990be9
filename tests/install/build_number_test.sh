#!/usr/bin/env bash
# The build number follows the commits at every build, and an unchanged
# number leaves the generated record untouched so nothing rebuilds.
# Usage: build_number_test.sh <source folder>
set -euo pipefail
source=$1
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT

tree=$scratch/tree
git init -q "$tree"
commit() { git -C "$tree" -c user.name=t -c user.email=t@t commit -q --allow-empty -m "$1"; }
record() {
  cmake -DSOURCE_DIR="$tree" -DTEMPLATE="$source/app/version_record_data.cpp.in" \
        -DOUTPUT="$scratch/record.cpp" -P "$source/cmake/version.cmake"
}
release=$(sed -n 's/^set(KUBRIN_RELEASE \(.*\))$/\1/p' "$source/cmake/release.cmake")

commit one; commit two
record
grep -qF "\"$release.2\"" "$scratch/record.cpp" || { echo "record does not hold $release.2" >&2; exit 1; }
touch -d '2000-01-01' "$scratch/record.cpp"
record
[[ $(stat -c %Y "$scratch/record.cpp") -eq $(date -d '2000-01-01' +%s) ]] || { echo "unchanged record was rewritten" >&2; exit 1; }
commit three
record
grep -qF "\"$release.3\"" "$scratch/record.cpp" || { echo "record kept a stale build number" >&2; exit 1; }
[[ $(cmake -DSOURCE_DIR="$tree" -P "$source/cmake/version.cmake") == "$release.3" ]] || { echo "printed version differs" >&2; exit 1; }
rm -rf "$tree/.git"
[[ $(cmake -DSOURCE_DIR="$tree" -P "$source/cmake/version.cmake") == "$release.0" ]] || { echo "tree without history" >&2; exit 1; }
echo "build number follows the commits"
