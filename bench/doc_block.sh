# Sourced by the benches: the figures of a run go into their page, in place
# of the last run's, so the page holds one run and no history.

# The run's heading line: when, on what, and how busy the machine was.
RunMachine() {
  local model
  model=$(grep -m1 'model name' /proc/cpuinfo | cut -d: -f2 | xargs)
  echo "$(date -u '+%Y-%m-%d %H:%M UTC'), $(nproc) cores ($model), load average $(cut -d' ' -f1-3 /proc/loadavg) at the start"
}

# ReplaceDocBlock PAGE NAME < markdown: the lines between
# "<!-- NAME: begin -->" and "<!-- NAME: end -->" in PAGE become the input.
ReplaceDocBlock() {
  local page=$1 name=$2 figures
  figures=$(mktemp)
  cat >"$figures"
  grep -qxF "<!-- $name: begin -->" "$page" && grep -qxF "<!-- $name: end -->" "$page" ||
    { echo "$page has no block for $name" >&2; rm -f "$figures"; return 1; }
  awk -v begin="<!-- $name: begin -->" -v end="<!-- $name: end -->" -v figures="$figures" '
    $0 == begin { print; while ((getline line < figures) > 0) print line; skipping = 1; next }
    $0 == end { skipping = 0 }
    !skipping' "$page" >"$page.new"
  mv "$page.new" "$page"
  rm -f "$figures"
}
