#!/usr/bin/env bash
# The game in a native Wayland session, under a headless weston: its window
# shows the board, arrows and texts where the X window has them, it writes
# its pictures, prints nothing, and ends when the compositor does.
# Usage: wayland_e2e_test.sh <program>
set -euo pipefail
# shellcheck source=tests/lib.sh
source "$(dirname "$0")/../lib.sh"
scratch=$(mktemp -d)
# A copy of the game's folder, so its pictures are its own to write.
cp -r "$(dirname "$1")" "$scratch/game"
rm -rf "$scratch/game/bmp"
program=$scratch/game/$(basename "$1")
# The compositor, the servers and the games are this shell's own children:
# each one's id is its own until the shell has seen it end, and the shell
# keeps its status. So a signal goes only to a child the shell still counts
# as running, never by an id that may since have passed to another
# process, and each is waited for.
weston='' xvfb='' game='' x_game=''
running() {  # running <pid>: our child, not yet seen to end
  local pid
  for pid in $(jobs -rp); do [[ $pid == "$1" ]] && return 0; done
  return 1
}
ends_within() {  # ends_within <seconds> <pid>: true once our child has ended, its status in $ended; false when time runs out
  local timer which=""
  sleep "$1" >/dev/null 2>&1 &
  timer=$!
  ended=0
  wait -n -p which "$2" "$timer" || ended=$?
  [[ $which == "$2" ]] || return 1
  if running "$timer"; then kill "$timer"; fi
  wait "$timer" 2>/dev/null || true
}
stop() {  # stop <pid>: our child asked to end if it still runs, killed if it will not, and waited for
  [[ -n $1 ]] || return 0
  if running "$1"; then kill "$1" 2>/dev/null || true; fi
  ends_within 10 "$1" && return
  if running "$1"; then kill -KILL "$1" 2>/dev/null || true; fi
  wait "$1" 2>/dev/null || true
}
finish() {
  stop "$game"; stop "$x_game"; stop "$weston"; stop "$xvfb"
  rm -rf "$scratch"
}
trap finish EXIT
pictures_written() { local p; for p in Kreis Dreieck Rechteck Leer; do [[ -s $scratch/game/bmp/$p.bmp ]] || return 1; done; }

export XDG_RUNTIME_DIR=$scratch/run
mkdir -m 700 "$XDG_RUNTIME_DIR"
# A black desktop without a panel, so the window alone stands out, and
# shown at once, not faded in.
cat > "$scratch/weston.ini" <<'INI'
[shell]
background-color=0xff000000
panel-position=none
animation=none
startup-animation=none
INI
socket=kubrin-test
# --debug lets weston-screenshooter take its picture.
weston --backend=headless-backend.so --use-pixman --debug --width=1280 --height=800 --idle-time=0 \
       --socket="$socket" --config="$scratch/weston.ini" >"$scratch/weston.log" 2>&1 &
weston=$!
within 30 test -S "$XDG_RUNTIME_DIR/$socket" || { cat "$scratch/weston.log"; echo "FAILED: weston did not start" >&2; exit 1; }

# Qt draws no frame of its own, as the X screen without a window manager has none.
(cd "$scratch" && exec env -u DISPLAY WAYLAND_DISPLAY="$socket" QT_QPA_PLATFORM=wayland QT_WAYLAND_DISABLE_WINDOWDECORATION=1 \
   LANG=C.UTF-8 "$program" >"$scratch/wayland.log" 2>&1) &
game=$!
check "the pictures are written" within 30 pictures_written
screenshot_holds_window() {  # a screenshot that holds the window
  rm -f "$scratch"/wayland-screenshot*.png
  (cd "$scratch" && WAYLAND_DISPLAY=$socket weston-screenshooter >/dev/null 2>&1) || return 1
  local shots=("$scratch"/wayland-screenshot*.png)
  [[ -f ${shots[0]} ]] && mv "${shots[0]}" "$scratch/wayland.png" &&
    [[ $(convert "$scratch/wayland.png" -trim -format '%w' info:) -gt 100 ]]
}
check "weston-screenshooter shows a window" within 30 screenshot_holds_window

# The same program on an X screen, for the picture to hold the Wayland one against.
exec {displayfd}<> <(:)
Xvfb -displayfd "$displayfd" -screen 0 1280x800x24 -nolisten tcp -noreset >/dev/null 2>&1 &
xvfb=$!
read -r -t 30 number <&"$displayfd" || { echo "FAILED: Xvfb did not start" >&2; exit 1; }
rm -rf "$scratch/game/bmp"
DISPLAY=:$number LANG=C.UTF-8 "$program" >"$scratch/x.log" 2>&1 &
x_game=$!
x_window() { window=$(DISPLAY=:$number xdotool search --onlyvisible --name '^Kubrin - ' 2>/dev/null | head -1) && [[ -n $window ]]; }
check "the X window shows" within 30 x_window
check "the X game writes its pictures" within 30 pictures_written
check "the X window's screenshot" env DISPLAY=":$number" import -window "$window" "$scratch/x.png"
stop "$x_game"
x_game=''

if [[ -s $scratch/wayland.png && -s $scratch/x.png ]]; then
  convert "$scratch/wayland.png" -trim +repage "$scratch/wayland-window.png"
  size() { convert "$1" -format '%wx%h' info:; }
  check "the Wayland window is the X window's size ($(size "$scratch/x.png"))" \
    test "$(size "$scratch/wayland-window.png")" == "$(size "$scratch/x.png")"
  differing=$(compare -metric AE -fuzz 2% "$scratch/wayland-window.png" "$scratch/x.png" null: 2>&1 || true)
  echo "pixels that differ from the X window: $differing"
  check "board, arrows and texts where the X window has them" test "${differing%% *}" -lt 200
fi

check "no platform warning" test ! -s "$scratch/wayland.log"
[[ -s $scratch/wayland.log ]] && cat "$scratch/wayland.log" >&2
stop "$weston"
weston=''
if ends_within 10 "$game"; then
  game=''
  echo "ok: the game ends when the compositor does"
  # A signal N shows as 128 + N, at most 192; Qt 6.8 exits with 255 of its own
  # accord when the connection breaks.
  check "without a signal or a core dump (exit status $ended)" test "$ended" -le 128 -o "$ended" -gt 192
else
  echo "FAILED: the game ends when the compositor does" >&2
  failures=$((failures + 1))
fi
echo "wayland test: $failures failed"
[[ $failures -eq 0 ]]
