#!/usr/bin/env bash
# The layers are kept by the build: in a copy of the tree, each violation
# planted alone fails where it should (configuring, or compiling the one
# source it reaches) and says what it is, and the tree as it stands
# configures and compiles that source.
# Usage: planted_violations_test.sh <source folder> [<compiler launcher>]
set -euo pipefail
source=$1
launcher=()
[[ -n ${2:-} ]] && launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER="$2")
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
# Every file git would keep, as it stands in the working tree.
mkdir "$scratch/pristine"
git -C "$source" ls-files -z --cached --others --exclude-standard |
  while IFS= read -r -d '' file; do [[ -e $source/$file ]] && printf '%s\0' "$file"; done |
  tar -C "$source" --null -T - -cf - | tar -C "$scratch/pristine" -xf -
tree=$scratch/tree build=$scratch/build
# The scratch folder's name changes at each run; the compiler cache need not see it.
export CCACHE_BASEDIR=$scratch CCACHE_NOHASHDIR=1 LC_ALL=C

# The one source the compiled cases reach. Only it is compiled, by the
# build's own command for it: what the build orders before it (the
# libraries it links, the pictures) cannot show the fault, and takes a
# minute uncached.
source_file=spiel/handler_guard.cpp
object=spiel/CMakeFiles/kubrin_window.dir/handler_guard.cpp.o
reaches() {  # reaches <header>: the source includes it first
  sed -i "1i #include \"$1\"" "$tree/$source_file"
}
compile() {
  local command
  command=$(cd "$build" && ninja -t commands "$object" | tail -n 1) && [[ -n $command ]] &&
    (cd "$build" && bash -c "$command")
}
plant_nothing() { :; }
plant_search_in_source() { reaches search/solution_search.h; }
plant_search_in_subfolder_header() {
  mkdir "$tree/spiel/planted"
  printf '#pragma once\n#include "search/solution_search.h"\n' > "$tree/spiel/planted/search_reach.h"
  reaches planted/search_reach.h
}
plant_hints_in_subfolder_header() {
  mkdir "$tree/spiel/planted"
  printf '#pragma once\n#include "hints.h"\n' > "$tree/spiel/planted/hint_door.h"
}
plant_qt_in_rules() { echo 'target_link_libraries(kubrin_rules PUBLIC Qt6::Core)' >> "$tree/rules/CMakeLists.txt"; }

# what is planted | how | the step that fails, or none | what it says (an extended regex)
cases=(
  "nothing: the tree as it stands|plant_nothing|none|"
  "a window source includes the search|plant_search_in_source|compile|spiel/handler_guard\.cpp:1:[0-9]+: fatal error: .*search/solution_search\.h"
  "a window header in a subfolder includes the search|plant_search_in_subfolder_header|compile|spiel/planted/search_reach\.h:2:[0-9]+: fatal error: .*search/solution_search\.h"
  "a window header in a subfolder includes the rules beyond their face|plant_hints_in_subfolder_header|configure|spiel/planted/hint_door\.h includes rules/include/hints\.h; a front end sees only"
  "the rules link Qt|plant_qt_in_rules|configure|kubrin_rules \(rules/\) links Qt6::Core, but rules/ needs the standard library alone"
)

failures=0
for entry in "${cases[@]}"; do
  IFS='|' read -r what plant step expected <<<"$entry"
  start=$SECONDS
  rm -rf "$tree"
  cp -a "$scratch/pristine" "$tree"
  $plant
  failed=none
  if ! cmake -S "$tree" -B "$build" -G Ninja -DKUBRIN_TESTS=OFF -DKUBRIN_BENCH=OFF -DKUBRIN_WERROR=ON \
         "${launcher[@]}" > "$scratch/log" 2>&1; then
    failed=configure
  elif ! compile > "$scratch/log" 2>&1; then
    failed=compile
  fi
  if [[ $failed != "$step" ]]; then
    echo "FAILED: $what: expected to fail at: $step, failed at: $failed" >&2
  # CMake wraps its messages: read the log as one line.
  elif [[ -n $expected ]] && ! tr -s '\n ' '  ' < "$scratch/log" | grep -Eq "$expected"; then
    echo "FAILED: $what: failed at $step without saying: $expected" >&2
  else
    echo "ok: $what ($((SECONDS - start)) s)"
    continue
  fi
  failures=$((failures + 1))
  tail -n 20 "$scratch/log" >&2
done
echo "planted layer violations: $failures of ${#cases[@]} cases failed"
[[ $failures -eq 0 ]]
