# The sources whose marked texts make up the catalog template; shared by
# update-pot.sh and check.sh so the two can not disagree.
pot_sources() {
  (cd "$1" && git ls-files -- 'texts/*.cpp' 'texts/*.h' 'spiel/*.cpp' 'spiel/*.h' 2>/dev/null ||
    find texts spiel -name '*.cpp' -o -name '*.h') | sort
}

# make_pot SOURCE_ROOT OUTPUT
make_pot() {
  local root=$1 output=$2
  (cd "$root" && pot_sources "$root" | xgettext --files-from=- --output="$output" \
    --language=C++ --from-code=UTF-8 --keyword= --keyword=N_ --add-comments=TRANSLATORS: \
    --no-location --sort-output --package-name=kubrin --no-wrap \
    --copyright-holder="the Kubrin developers")
}
