#!/usr/bin/env bash
# Installs what is missing, then builds the Debian packages from a clean copy
# of the committed tree with Debian's own tools, checks the binary one with
# lintian and leaves in dist/ the source package (kubrin_<version>.dsc and
# its native tarball) and kubrin_<version>_<arch>.deb with its -dbgsym.
set -euo pipefail
cd "$(dirname "$0")/.."

bash scripts/install-deps.sh package
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT

git clone --quiet --no-hardlinks . "$scratch/kubrin"
# The package's version is the caption's: the release and the build number.
# The source package has no history, so it carries the version in a file.
version=$(cmake -DSOURCE_DIR="$scratch/kubrin" -P cmake/version.cmake)
echo "$version" > "$scratch/kubrin/cmake/version.txt"
# Dated as the commit, never later: the build's time (SOURCE_DATE_EPOCH)
# comes from here, and a date still to come would let the clock through.
date=$(LC_ALL=C date -u -R -d "@$(git -C "$scratch/kubrin" log -1 --format=%ct)")
sed -i -e "1s/^kubrin ([^)]*)/kubrin ($version)/" \
       -e "0,/^ -- /s/^\( -- .*>  \).*$/\1$date/" "$scratch/kubrin/debian/changelog"
# The builds' long output goes to a log, shown when one fails.
build() {  # build <what> <folder> <command...>
  local what=$1 folder=$2; shift 2
  if ! (cd "$folder" && "$@") > "$scratch/build.log" 2>&1; then
    tail -n 60 "$scratch/build.log"
    echo "$what failed" >&2
    exit 1
  fi
}
build "the source package" "$scratch" dpkg-source -I -b kubrin
build "dpkg-buildpackage" "$scratch/kubrin" dpkg-buildpackage -us -uc -b -J

mkdir -p dist
rm -f dist/kubrin_* dist/kubrin-dbgsym_*
cp "$scratch"/kubrin_"$version".dsc "$scratch"/kubrin_"$version".tar.* \
   "$scratch"/kubrin_"$version"_*.deb "$scratch"/kubrin-dbgsym_"$version"_* dist/
package=$(ls dist/kubrin_"$version"_*.deb)
echo "lintian $package:"
lintian --info --display-info --show-overrides --fail-on error,warning "$package"
echo "Built $package and the source package dist/kubrin_$version.dsc"
