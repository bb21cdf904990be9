#!/usr/bin/env bash
# Fails when po/default.pot no longer matches the sources (the program's
# texts, the desktop entry, the metainfo and the help page), when po/LINGUAS
# and the catalogs in po/ disagree, or when a translation misses an
# identifier, has a fuzzy or untranslated entry, changes the blanks at the
# ends of a text, or does not pass msgfmt --check; check_texts.py then
# checks the blanks around punctuation and each language's glossary.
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
catalogs=(po/*.po)
if ! diff -u <(grep -v '^#' po/LINGUAS | sort) <(printf '%s\n' "${catalogs[@]}" | sed 's|^po/||; s|\.po$||' | sort); then
  echo "po/LINGUAS does not list exactly the catalogs in po/" >&2
  status=1
fi

# Prints each message whose translation has other blanks at its ends; with
# --no-wrap every text is one line.
ends_changed() {
  msgcat --no-wrap "$1" | awk '
    function ends(text) { match(text, /^ */); lead = RLENGTH; match(text, / *$/); return lead " " RLENGTH }
    /^msgid "/ { id = substr($0, 8, length($0) - 8) }
    /^msgstr "/ { text = substr($0, 9, length($0) - 9)
                  if (id != "" && ends(id) != ends(text)) print "blanks at the ends changed: \"" id "\" -> \"" text "\"" }'
}

for po in "${catalogs[@]}"; do
  msgfmt --check --output-file=/dev/null "$po" || status=1
  msgcmp "$po" po/default.pot || status=1
  statistics=$(LC_ALL=C msgfmt --statistics --output-file=/dev/null "$po" 2>&1)
  if [[ "$statistics" == *fuzzy* || "$statistics" == *untranslated* ]]; then
    echo "$po is incomplete: $statistics" >&2
    status=1
  fi
  changed=$(ends_changed "$po")
  if [[ -n "$changed" ]]; then
    echo "$po: $changed" >&2
    status=1
  fi
done

# The same template with its references, which tell the help page's texts
# from the window's.
make_pot "$PWD" "$scratch/located.pot" --add-location
python3 po/check_texts.py "$scratch/located.pot" "${catalogs[@]}" || status=1
exit $status
