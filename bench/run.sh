#!/usr/bin/env bash
# Measures the game and prints the figures of the README's performance
# section, all in one run:  bash bench/run.sh [idle seconds, default 30]
set -euo pipefail
cd "$(dirname "$0")/.."
idle_seconds=${1:-30}

bash scripts/build.sh >/dev/null

# Xvfb picks a free display itself and says which once it is ready.
display_file=$(mktemp)
# Room for the window at twice the density (1544 by 924).
Xvfb -displayfd 3 -noreset -screen 0 1920x1200x24 -nolisten tcp 3>"$display_file" >/dev/null 2>&1 &
xvfb=$!
game=
trap 'kill $xvfb ${game:+$game} 2>/dev/null || true; rm -f "$display_file"' EXIT
for _ in $(seq 100); do [[ -s $display_file ]] && break; sleep 0.1; done
[[ -s $display_file ]] || { echo "Xvfb did not start" >&2; exit 1; }
export DISPLAY=:$(head -1 "$display_file")

echo "== Machine: $(nproc) cores, $(grep -m1 'model name' /proc/cpuinfo | cut -d: -f2 | xargs)"
echo
# Ratios of the medians of two lines of the probe's output, by line number.
ratio() {
  awk -v a="$2" -v b="$3" -v what="$1" '
    { match($0, /start +[0-9.]+ ms/); ms[NR] = substr($0, RSTART + 6, RLENGTH - 9) + 0
      match($0, /cpu +[0-9.]+ ms/); cpu[NR] = substr($0, RSTART + 4, RLENGTH - 7) + 0
      match($0, /faults +[0-9]+/); faults[NR] = substr($0, RSTART + 7, RLENGTH - 7) + 0
      match($0, /resident +[0-9]+ kB/); kb[NR] = substr($0, RSTART + 9, RLENGTH - 12) + 0
      match($0, /settled +[0-9]+ kB/); later[NR] = substr($0, RSTART + 8, RLENGTH - 11) + 0 }
    END { printf "%-32s time %.2f x, cpu %.2f x, minor faults %.2f x, memory %.2f x (%.2f x 0.4 s later)\n", what,
                 ms[a] / ms[b], cpu[a] / cpu[b], faults[a] / faults[b], kb[a] / kb[b], later[a] / later[b] }' "$4"
}

echo "== Start-up to the first shown window, medians of 15 alternating runs"
echo "   yardsticks: a bare window (no text), a bare window with one label in the game's font,"
echo "   and the peer: Debian's sgt-sixteen (GTK 3), also a puzzle of rotating lines"
startup=$(mktemp)
build/bench/kubrin_startup_probe 15 build/bench/kubrin_bare_window build/bench/kubrin_labelled_window \
  /usr/games/sgt-sixteen build/game/kubrin "QT_SCALE_FACTOR=2 build/game/kubrin" | tee "$startup"
ratio "game at 1x / bare window:" 4 1 "$startup"
ratio "game at 1x / labelled window:" 4 2 "$startup"
ratio "game at 1x / sgt-sixteen:" 4 3 "$startup"
ratio "sgt-sixteen / labelled window:" 3 2 "$startup"
ratio "game at 2x / game at 1x:" 5 4 "$startup"
rm -f "$startup"
echo
echo "== A move as the player feels it, and the rules alone, at 1x"
build/bench/kubrin_move_benchmark --benchmark_color=false
echo
echo "== A move at 1x and at 2x: three runs of each, alternating; medians"
moves=$(mktemp)
for _ in 1 2 3; do
  for scale in 1 2; do
    QT_SCALE_FACTOR=$scale build/bench/kubrin_move_benchmark --benchmark_color=false \
      --benchmark_filter="PlayerMove|ReadAndDecode" 2>/dev/null | awk -v scale="$scale" '/^player move/ { print scale, $3 }' >> "$moves"
  done
done
sort -n -k1,1 -k2,2 "$moves" | awk '
  { us[$1, ++n[$1]] = $2 }
  END { m1 = us[1, 2]; m2 = us[2, 2]
        printf "move at 1x: %d us, at 2x: %d us (medians); 2x / 1x: %.2f x\n", m1, m2, m2 / m1 }'
rm -f "$moves"
echo
echo "== Hints followed from the deals of known fewest moves (tests/support/fewest-moves.tsv), and the first"
echo "   hint of 1,000 seeded deals of every level: processor time of the thread, the same asked again,"
echo "   and the minor page faults of those first hints"
build/bench/kubrin_hint_benchmark 1000
echo
echo "== H pressed the moment a level starts, in a fresh process each time: the start and the first hint,"
echo "   wall clock, medians of three alternating runs; the tables read from the program's image, or built"
for level in 8 9 10 11 12; do
  for _ in 1 2 3; do
    build/bench/kubrin_hint_benchmark first "$level"
    build/bench/kubrin_hint_benchmark first "$level" built
  done
done | awk '{ print $2 + 0, ($4 == "built:" ? "built" : "image"), $(NF - 1) }' | sort -k1,1n -k2,2 -k3,3n |
  awk '{ ms[$1, $2, ++n[$1, $2]] = $3 }
       END { for (level = 8; level <= 12; ++level) {
               image = ms[level, "image", 2]; built = ms[level, "built", 2]
               printf "level %d: %6.1f ms with the image, %6.1f ms built; image / built: %.3f x\n", level, image, built, image / built } }'
echo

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

echo "== Memory as the levels start through the level box, by keys: the window's resident set"
start_game
xdotool windowfocus --sync "$window"
sleep 1
resident() { awk '/^VmRSS:/ { print $2 }' "/proc/$game/status"; }
# From Start into the level box, the level typed, and back to start it.
start_level() { xdotool key --delay 40 shift+Tab ctrl+a $(sed 's/./& /g' <<<"$1") Tab space; sleep 0.5; }
at_start=$(resident)
for level in $(seq 12); do start_level "$level"; done
every_level=$(resident)
for level in 8 9 10 11 12 8 12; do start_level "$level"; done
seven_more=$(resident)
stop_game
echo "at start: $at_start kB; once every level has started: $every_level kB ($((every_level - at_start)) kB more);" \
  "after seven more starts: $seven_more kB ($((seven_more - every_level)) kB more)"
echo

echo "== Idle: a level in play with its clock running, ${idle_seconds} s"
start_game
xdotool mousemove $((X + 560)) $((Y + 120)) click 1   # Start Level
sleep 1
cpu_ticks() { awk '{ print $14 + $15 }' "/proc/$game/stat"; }
before=$(cpu_ticks)
sleep "$idle_seconds"
after=$(cpu_ticks)
ticks_per_second=$(getconf CLK_TCK)
awk -v used=$((after - before)) -v hz="$ticks_per_second" -v s="$idle_seconds" \
  'BEGIN { printf "CPU used: %.2f s in %d s = %.2f%% of one core (%d clock ticks, resolution %.0f ms)\n", used / hz, s, 100 * used / hz / s, used, 1000 / hz }'
