#!/usr/bin/env bash
# Every help page is valid HTML, read as XML (its source is polyglot
# XHTML) and as HTML, says its language, and has no English left: each
# title, heading, paragraph and list item differs from the English page's.
# Usage: help_pages_test.sh <game folder> <language>...
set -euo pipefail
game=$1
shift
english=$game/kubrin.html
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT

valid() {
  xmllint --noout "$1" || return 1
  local errors
  errors=$(xmllint --html --noout "$1" 2>&1) || true
  [[ -z $errors ]] || { echo "$1 is not valid HTML: $errors" >&2; return 1; }
}

status=0
valid "$english"
pages=(en "$english")
for language; do
  page=$game/help/$language/kubrin.html
  [[ -f $page ]] || { echo "no help page for $language" >&2; status=1; continue; }
  valid "$page" || { status=1; continue; }
  tag=${language/_/-}
  said=$(xmllint --xpath "string(/*/@lang)" "$page")
  [[ $said == "$tag" ]] || { echo "$page says lang=\"$said\", not \"$tag\"" >&2; status=1; }
  pages+=("$language" "$page")
done

# Each page's titles, headings, paragraphs and list items, blanks collapsed
# as XPath's normalize-space does, one a line in a file named by its
# language: one process for all pages.
python3 -c '
import re, sys, xml.etree.ElementTree as tree
for name, page in zip(sys.argv[2::2], sys.argv[3::2]):
    with open(sys.argv[1] + "/" + name, "w", encoding="utf-8") as texts:
        for element in tree.parse(page).iter():
            if element.tag.rpartition("}")[2] in ("title", "h2", "p", "li"):
                print(re.sub("[ \t\r\n]+", " ", "".join(element.itertext())).strip(" "), file=texts)
' "$scratch" "${pages[@]}"

mapfile -t english_texts <"$scratch/en"
(( ${#english_texts[@]} >= 10 )) || { echo "the English page holds only ${#english_texts[@]} texts" >&2; exit 1; }
for ((p = 2; p < ${#pages[@]}; p += 2)); do
  language=${pages[p]} page=${pages[p + 1]}
  mapfile -t page_texts <"$scratch/$language"
  if (( ${#page_texts[@]} != ${#english_texts[@]} )); then
    echo "$page holds ${#page_texts[@]} texts, the English page ${#english_texts[@]}" >&2
    status=1
    continue
  fi
  for i in "${!english_texts[@]}"; do
    if [[ ${page_texts[$i]} == "${english_texts[$i]}" ]]; then
      echo "$page is English here: ${english_texts[$i]}" >&2
      status=1
    fi
  done
done
[[ $status -eq 0 ]] && echo "help pages valid and translated: $*"
exit $status
