#!/usr/bin/env bash
# Every help page is valid HTML, read as XML (its source is polyglot
# XHTML) and as HTML, says its language, and has no English left: each
# title, heading, paragraph and list item differs from the English page's.
# Usage: help_pages_test.sh <game folder> <language>...
set -euo pipefail
game=$1
shift
english=$game/kubrin.html
units="//*[local-name()='title' or local-name()='h2' or local-name()='p' or local-name()='li']"

valid() {
  xmllint --noout "$1" || return 1
  local errors
  errors=$(xmllint --html --noout "$1" 2>&1) || true
  [[ -z $errors ]] || { echo "$1 is not valid HTML: $errors" >&2; return 1; }
}

texts() {
  local count i
  count=$(xmllint --xpath "count($units)" "$1")
  # xmllint ends each text with a line break.
  for ((i = 1; i <= count; ++i)); do xmllint --xpath "normalize-space(($units)[$i])" "$1"; done
}

valid "$english"
mapfile -t english_texts < <(texts "$english")
(( ${#english_texts[@]} >= 10 )) || { echo "the English page holds only ${#english_texts[@]} texts" >&2; exit 1; }

status=0
for language; do
  page=$game/help/$language/kubrin.html
  [[ -f $page ]] || { echo "no help page for $language" >&2; status=1; continue; }
  valid "$page" || status=1
  tag=${language/_/-}
  said=$(xmllint --xpath "string(/*/@lang)" "$page")
  [[ $said == "$tag" ]] || { echo "$page says lang=\"$said\", not \"$tag\"" >&2; status=1; }
  mapfile -t page_texts < <(texts "$page")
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
