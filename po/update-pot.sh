#!/usr/bin/env bash
# Extracts the catalog template po/default.pot from the sources, and merges
# it into every translation so translators see what is new.
set -euo pipefail
cd "$(dirname "$0")/.."
source po/sources.sh

make_pot "$PWD" "$PWD/po/default.pot"
shopt -s nullglob
for po in po/*.po; do
  msgmerge --quiet --no-wrap --update --backup=none --no-location --sort-output "$po" po/default.pot
done
