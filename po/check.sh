#!/usr/bin/env bash
# Fails when po/default.pot no longer matches the sources, or when a
# translation misses an identifier, has a fuzzy or untranslated entry, or
# does not pass msgfmt --check.
set -euo pipefail
cd "$(dirname "$0")/.."
source po/sources.sh

scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT

make_pot "$PWD" "$scratch/default.pot"
strip_date() { grep -v '^"POT-Creation-Date:' "$1"; }
if ! diff -u <(strip_date po/default.pot) <(strip_date "$scratch/default.pot"); then
  echo "po/default.pot is out of date: run po/update-pot.sh" >&2
  exit 1
fi

status=0
shopt -s nullglob
for po in po/*.po; do
  msgfmt --check --output-file=/dev/null "$po" || status=1
  msgcmp "$po" po/default.pot || status=1
  statistics=$(LC_ALL=C msgfmt --statistics --output-file=/dev/null "$po" 2>&1)
  if [[ "$statistics" == *fuzzy* || "$statistics" == *untranslated* ]]; then
    echo "$po is incomplete: $statistics" >&2
    status=1
  fi
done
exit $status
