#!/usr/bin/env bash
# The desktop entry and the metainfo as built from po/: valid by
# desktop-file-validate and appstreamcli (pedantic), and translated into
# every shipped language.
# Usage: desktop_files_test.sh <folder of the built files> <language>...
set -euo pipefail
folder=$1
shift
app=io.github.kubrin.Kubrin
entry=$folder/$app.desktop
metainfo=$folder/$app.metainfo.xml
status=0
fail() { echo "$*" >&2; status=1; }

output=$(desktop-file-validate "$entry" 2>&1) || fail "desktop-file-validate failed"
[[ -z $output ]] || fail "desktop-file-validate: $output"
grep -qx 'StartupNotify=true' "$entry" || fail "$entry does not ask for startup notification"

# Two notes stay, and only these: the application id keeps the capital
# letter the installed files carry, and AppStream 0.16 (Debian 12) does not
# know AppStream 1.0's <developer id="...">, which newer readers need.
output=$(appstreamcli validate --pedantic --no-net "$metainfo" 2>&1) || fail "appstreamcli validate failed: $output"
unexpected=$(grep -E '^[EWIP]: ' <<<"$output" |
  grep -vE '^P: [^ ]+ cid-contains-uppercase-letter|^I: [^ ]+ unknown-tag developer$' || true)
[[ -z $unexpected ]] || fail "appstreamcli: $unexpected"

value() { xmllint --xpath "$1" "$metainfo"; }
[[ $(value 'string(/component/project_license)') == MIT ]] || fail "the project license is not MIT"
# The catalogs are the game's own, not in /usr/share/locale: the metainfo
# itself names the languages, each with a share of its texts translated.
[[ $(value 'count(/component/translation)') == 0 ]] || fail "a <translation> points software centres at catalogs that are not there"
[[ $(value 'count(/component/languages/lang)') == $# ]] || fail "<languages> does not list the $# shipped languages"
[[ -n $(value 'string(/component/developer/@id)') ]] || fail "no developer id"
[[ $(value 'string(/component/url[@type="homepage"])') == https://* ]] || fail "no home page"
[[ $(value 'count(/component/releases/release/description/p)') -ge 1 ]] || fail "no release notes"

english_comment=$(sed -n 's/^Comment=//p' "$entry")
paragraphs=$(value 'count(//description/p[not(@xml:lang)])')
for language; do
  for key in Name GenericName Comment Keywords; do
    grep -q "^$key\[$language\]=" "$entry" || fail "$entry has no $key in $language"
  done
  comment=$(sed -n "s/^Comment\[$language\]=//p" "$entry")
  [[ $comment != "$english_comment" ]] || fail "the comment in $language is English"
  # gettext 0.21 marks Brazilian Portuguese pt_BR, 0.23 the BCP 47 pt-BR.
  in_language="(@xml:lang='$language' or @xml:lang='${language/_/-}')"
  for part in name summary; do
    [[ $(value "count(/component/$part[$in_language])") == 1 ]] || fail "no $part in $language"
  done
  [[ $(value "string(/component/summary[$in_language])") == "$comment" ]] ||
    fail "the metainfo's summary and the desktop entry's comment differ in $language"
  percentage=$(value "string(/component/languages/lang[text()='$language']/@percentage)")
  [[ $percentage =~ ^[0-9]+$ && $percentage -ge 1 && $percentage -le 100 ]] || fail "no share translated for $language: '$percentage'"
  [[ $(value "count(//description/p[$in_language])") == "$paragraphs" ]] ||
    fail "the description or the release notes are not all in $language"
done
[[ $status -eq 0 ]] && echo "desktop entry and metainfo valid and translated: $*"
exit $status
