# shellcheck shell=bash
# Sourced by the package checks: sets version, deb, dbgsym and dsc to the
# packages of the committed tree in dist/, built first when missing.
version=$(cmake -DSOURCE_DIR=. -P cmake/version.cmake)
if ! ls dist/kubrin_"$version".dsc dist/kubrin_"$version"_*.deb >/dev/null 2>&1; then
  bash scripts/package.sh
fi
deb=$(ls "$PWD"/dist/kubrin_"$version"_*.deb)
dbgsym=$(ls "$PWD"/dist/kubrin-dbgsym_"$version"_*)
dsc=$PWD/dist/kubrin_$version.dsc
