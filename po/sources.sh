# The sources whose texts make up the catalog template; shared by
# update-pot.sh and check.sh so the two can not disagree.
pot_sources() {
  (cd "$1" && git ls-files -- 'texts/*.cpp' 'texts/*.h' 'spiel/*.cpp' 'spiel/*.h' 'platform/*.cpp' 'platform/*.h' 'app/*.cpp' 2>/dev/null ||
    find texts spiel platform app -name '*.cpp' -o -name '*.h') | sort
}

# The desktop entry, the metainfo and the help page, translated from the
# same catalogs as the game's own texts.
desktop_entry=desktop/io.github.kubrin.Kubrin.desktop
metainfo=desktop/io.github.kubrin.Kubrin.metainfo.xml
help_page=help/kubrin.html
help_rules=help/kubrin.its

# make_pot SOURCE_ROOT OUTPUT [--add-location]
make_pot() {
  local root=$1 output=$2 where=${3:---no-location}
  local common=("$where" --sort-output --no-wrap --package-name=kubrin
                --copyright-holder="the Kubrin developers" --output="$output")
  (cd "$root" &&
    pot_sources "$root" | xgettext "${common[@]}" --files-from=- \
      --language=C++ --from-code=UTF-8 --keyword= --keyword=N_ --add-comments=TRANSLATORS: &&
    xgettext "${common[@]}" --join-existing --language=Desktop "$desktop_entry" &&
    xgettext "${common[@]}" --join-existing "$metainfo" &&
    xgettext "${common[@]}" --join-existing --its="$help_rules" "$help_page")
}
