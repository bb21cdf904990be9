#!/usr/bin/env bash
# Measures the game in one run and writes the figures, as markdown, into
# the marked block of docs/performance.md in place of the last run's:
#   bash bench/run.sh [idle seconds, default 30]
set -euo pipefail
cd "$(dirname "$0")/.."
source bench/doc_block.sh
idle_seconds=${1:-30}

bash scripts/build.sh >/dev/null

# Xvfb picks a free display itself and says which once it is ready.
display_file=$(mktemp)
figures=$(mktemp)
# Room for the window at twice the density (1544 by 924).
Xvfb -displayfd 3 -noreset -screen 0 1920x1200x24 -nolisten tcp 3>"$display_file" >/dev/null 2>&1 &
xvfb=$!
trap 'kill $xvfb 2>/dev/null || true; rm -f "$display_file" "$figures"' EXIT
for _ in $(seq 100); do [[ -s $display_file ]] && break; sleep 0.1; done
[[ -s $display_file ]] || { echo "Xvfb did not start" >&2; exit 1; }
export DISPLAY=:$(head -1 "$display_file")

# Starts the game and finds its window: game, window, X and Y.
start_game() {
  build/game/kubrin >/dev/null 2>&1 &
  game=$!
  window=
  for _ in $(seq 100); do
    window=$(xdotool search --onlyvisible --name '^Kubrin' 2>/dev/null | head -1) && [[ -n $window ]] && break
    sleep 0.1
  done
  eval "$(xdotool getwindowgeometry --shell "$window")"
}
stop_game() { kill "$game"; wait "$game" 2>/dev/null || true; game=; }

# Every figure, as markdown on the standard output.
measure() {
  game=
  trap 'kill ${game:+$game} 2>/dev/null || true' EXIT
  echo "Measured by \`bash bench/run.sh${*:+ $*}\` on $(RunMachine); Debian $(cat /etc/debian_version)," \
    "Qt $(dpkg-query -W -f '${Version}' libqt6widgets6 | cut -d+ -f1), under Xvfb."
  echo

  echo "### Start-up"
  echo
  echo "Exec to the first mapped window, medians of 15 alternating starts of each; memory at that moment and"
  echo "0.4 s later, once the window has painted."
  echo
  local startup
  startup=$(build/bench/kubrin_startup_probe 15 build/bench/kubrin_bare_window build/bench/kubrin_labelled_window \
    /usr/games/sgt-sixteen build/game/kubrin "QT_SCALE_FACTOR=2 build/game/kubrin")
  # The probe's lines by number: 1 bare, 2 labelled, 3 sgt-sixteen, 4 the game, 5 the game at 2x.
  awk '
    BEGIN { split("bare window|labelled window|sgt-sixteen|the game|the game at 2×", name, "|")
            print "| program | start-up | processor time | minor page faults | resident memory | 0.4 s later |"
            print "|---|---|---|---|---|---|" }
    { match($0, /start +[0-9.]+ ms/); ms[NR] = substr($0, RSTART + 6, RLENGTH - 9) + 0
      match($0, /cpu +[0-9.]+ ms/); cpu[NR] = substr($0, RSTART + 4, RLENGTH - 7) + 0
      match($0, /faults +[0-9]+/); faults[NR] = substr($0, RSTART + 7, RLENGTH - 7) + 0
      match($0, /resident +[0-9]+ kB/); kb[NR] = substr($0, RSTART + 9, RLENGTH - 12) + 0
      match($0, /settled +[0-9]+ kB/); later[NR] = substr($0, RSTART + 8, RLENGTH - 11) + 0
      printf "| %s | %.1f ms | %.1f ms | %d | %.1f MB | %.1f MB |\n", name[NR], ms[NR], cpu[NR], faults[NR], kb[NR] / 1024, later[NR] / 1024 }
    function ratio(what, a, b, goal) {
      printf "| %s | %.2f × | %.2f × | %.2f × | %.2f × | %.2f × | %s |\n", what, ms[a] / ms[b], cpu[a] / cpu[b],
             faults[a] / faults[b], kb[a] / kb[b], later[a] / later[b], goal }
    END { print ""
          print "| ratio | start-up | processor time | minor page faults | resident memory | 0.4 s later | goal |"
          print "|---|---|---|---|---|---|---|"
          ratio("the game / bare window", 4, 1, "")
          ratio("the game / labelled window", 4, 2, "start-up 1.4 ×, faults 1.4 ×, memory 1.25 ×")
          ratio("the game / sgt-sixteen", 4, 3, "start-up 1 ×")
          ratio("sgt-sixteen / labelled window", 3, 2, "")
          ratio("the game at 2× / at 1×", 5, 4, "start-up 1.25 ×") }' <<<"$startup"
  echo

  echo "### A move"
  echo
  echo "As the player feels it (click, move, goal check, the 25 picture files read and decoded, repaint,"
  echo "offscreen), and the rules alone; Google Benchmark, medians of 9 interleaved repetitions, at 1×:"
  echo
  echo "| benchmark | time | processor time |"
  echo "|---|---|---|"
  # Its reporter colours the lines whatever it is told.
  build/bench/kubrin_move_benchmark --benchmark_color=false 2>/dev/null | sed 's/\x1b\[[0-9;]*m//g' |
    awk '$1 ~ /_median$/ { sub(/_median$/, "", $1); printf "| `%s` | %s %s | %s %s |\n", $1, $2, $3, $4, $5 }
         /^player move/ { summary = $0 }
         END { print ""; sub(/^player move/, "A player'"'"'s move:", summary); print summary "; the goal: 1.5 × the reading and decoding." }'
  echo
  local moves
  moves=$(for _ in 1 2 3; do
    for scale in 1 2; do
      QT_SCALE_FACTOR=$scale build/bench/kubrin_move_benchmark --benchmark_color=false \
        --benchmark_filter="PlayerMove|ReadAndDecode" 2>/dev/null | awk -v scale="$scale" '/^player move/ { print scale, $3 }'
    done
  done)
  sort -n -k1,1 -k2,2 <<<"$moves" | awk '
    { us[$1, ++n[$1]] = $2 }
    END { m1 = us[1, 2]; m2 = us[2, 2]
          printf "At 1× and at 2×, three runs of each in turns, medians: %d µs at 1×, %d µs at 2×, %.2f × (goal 1.5 ×).\n", m1, m2, m2 / m1 }'
  echo

  echo "### Hints"
  echo
  echo "\`build/bench/kubrin_hint_benchmark 1000\`: hints followed from the deals of known fewest moves"
  echo "(\`tests/support/fewest-moves.tsv\`), and the first hint of 1,000 seeded deals of every level, the tables"
  echo "read from the program's image; processor time of the thread unless marked wall clock."
  echo
  build/bench/kubrin_hint_benchmark 1000
  echo
  echo "H pressed the moment a level starts, each time in a fresh process: the start and the first hint, wall"
  echo "clock, medians of three runs in turns, with the tables of the program's image and with tables built as"
  echo "the level starts (as where no image is given):"
  echo
  echo "| level | tables of the image | tables built | image / built |"
  echo "|---|---|---|---|"
  for level in 8 9 10 11 12; do
    for _ in 1 2 3; do
      build/bench/kubrin_hint_benchmark first "$level"
      build/bench/kubrin_hint_benchmark first "$level" built
    done
  done | awk '{ print $2 + 0, ($4 == "built:" ? "built" : "image"), $(NF - 1) }' | sort -k1,1n -k2,2 -k3,3n |
    awk '{ ms[$1, $2, ++n[$1, $2]] = $3 }
         END { for (level = 8; level <= 12; ++level) {
                 image = ms[level, "image", 2]; built = ms[level, "built", 2]
                 printf "| %d | %.1f ms | %.1f ms | %.3f × |\n", level, image, built, image / built } }'
  echo

  echo "### Memory"
  echo
  start_game
  xdotool windowfocus --sync "$window"
  sleep 1
  resident() { awk '/^VmRSS:/ { print $2 }' "/proc/$game/status"; }
  # From Start into the level box, the level typed, and back to start it.
  start_level() { xdotool key --delay 40 shift+Tab ctrl+a $(sed 's/./& /g' <<<"$1") Tab space; sleep 0.5; }
  local at_start every_level seven_more
  at_start=$(resident)
  for level in $(seq 12); do start_level "$level"; done
  every_level=$(resident)
  for level in 8 9 10 11 12 8 12; do start_level "$level"; done
  seven_more=$(resident)
  stop_game
  echo "The window's resident set as the levels start through the level box, by keys: $at_start kB at start;" \
    "$every_level kB once every level has started ($((every_level - at_start)) kB more; goal at most 10 MB more);" \
    "$seven_more kB after seven more starts ($((seven_more - every_level)) kB more; goal less than 3 MB)."
  echo

  echo "### Idle"
  echo
  start_game
  xdotool mousemove $((X + 560)) $((Y + 120)) click 1   # Start Level
  sleep 1
  cpu_ticks() { awk '{ print $14 + $15 }' "/proc/$game/stat"; }
  local before after
  before=$(cpu_ticks)
  sleep "$idle_seconds"
  after=$(cpu_ticks)
  stop_game
  awk -v used=$((after - before)) -v hz="$(getconf CLK_TCK)" -v s="$idle_seconds" \
    'BEGIN { printf "A level in play with its clock running, %d s: %.2f s of processor time, %.2f %% of one core (%d clock ticks of %.0f ms).\n", s, used / hz, 100 * used / hz / s, used, 1000 / hz }'
  echo
  echo "Load average at the end: $(cut -d' ' -f1-3 /proc/loadavg)."
}

measure "$@" | tee "$figures"
ReplaceDocBlock docs/performance.md bench/run.sh <"$figures"
