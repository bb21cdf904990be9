#!/usr/bin/env bash
# Measures the game and prints the figures of the README's performance
# section, all in one run:  bash bench/run.sh [idle seconds, default 30]
set -euo pipefail
cd "$(dirname "$0")/.."
idle_seconds=${1:-30}

bash scripts/build.sh >/dev/null

number=$((200 + RANDOM % 300))
while [[ -e /tmp/.X11-unix/X$number ]]; do number=$((number + 1)); done
export DISPLAY=:$number
Xvfb "$DISPLAY" -screen 0 1024x768x24 -nolisten tcp >/dev/null 2>&1 &
xvfb=$!
game=
trap 'kill $xvfb ${game:+$game} 2>/dev/null || true' EXIT
for _ in $(seq 100); do [[ -e /tmp/.X11-unix/X$number ]] && break; sleep 0.1; done

echo "== Machine: $(nproc) cores, $(grep -m1 'model name' /proc/cpuinfo | cut -d: -f2 | xargs)"
echo
echo "== Start-up to the first shown window, medians of 15 alternating runs"
build/bench/kubrin_startup_probe 15 build/bench/kubrin_bare_window build/game/kubrin
echo
echo "== A move as the player feels it, and the rules alone"
build/bench/kubrin_move_benchmark --benchmark_color=false
echo
echo "== Idle: a level in play with its clock running, ${idle_seconds} s"
build/game/kubrin >/dev/null 2>&1 &
game=$!
window=
for _ in $(seq 100); do
  window=$(xdotool search --onlyvisible --name '^Kubrin' 2>/dev/null | head -1) && [[ -n $window ]] && break
  sleep 0.1
done
eval "$(xdotool getwindowgeometry --shell "$window")"
xdotool mousemove $((X + 560)) $((Y + 120)) click 1   # Start Level
sleep 1
cpu_ticks() { awk '{ print $14 + $15 }' "/proc/$game/stat"; }
before=$(cpu_ticks)
sleep "$idle_seconds"
after=$(cpu_ticks)
ticks_per_second=$(getconf CLK_TCK)
awk -v used=$((after - before)) -v hz="$ticks_per_second" -v s="$idle_seconds" \
  'BEGIN { printf "CPU used: %.2f s in %d s = %.2f%% of one core (%d clock ticks, resolution %.0f ms)\n", used / hz, s, 100 * used / hz / s, used, 1000 / hz }'
