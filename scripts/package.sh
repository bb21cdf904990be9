#!/usr/bin/env bash
# Installs what is missing, then builds the Debian package from a clean copy
# of the committed tree with Debian's own tools, checks it with lintian and
# leaves kubrin_<version>_<arch>.deb (and its -dbgsym) in dist/.
set -euo pipefail
cd "$(dirname "$0")/.."

bash scripts/install-deps.sh package
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT

git clone --quiet --no-hardlinks . "$scratch/kubrin"
# The package's version is the caption's: the release and the build number.
version=$(cmake -DSOURCE_DIR="$scratch/kubrin" -P cmake/version.cmake)
sed -i "1s/^kubrin ([^)]*)/kubrin ($version)/" "$scratch/kubrin/debian/changelog"
# The build's long output goes to a log, shown when it fails.
if ! (cd "$scratch/kubrin" && dpkg-buildpackage -us -uc -b) > "$scratch/build.log" 2>&1; then
  tail -n 60 "$scratch/build.log"
  echo "dpkg-buildpackage failed" >&2
  exit 1
fi

mkdir -p dist
rm -f dist/kubrin_*.deb dist/kubrin-dbgsym_*
cp "$scratch"/kubrin_"$version"_*.deb "$scratch"/kubrin-dbgsym_"$version"_* dist/
package=$(ls dist/kubrin_"$version"_*.deb)
echo "lintian $package:"
lintian --info --display-info --show-overrides --fail-on error,warning "$package"
echo "Built $package"
