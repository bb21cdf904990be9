#!/usr/bin/env bash
# The game in a native Wayland session, under a headless weston: its window
# shows the board, arrows and texts where the X window has them, it writes
# its pictures, prints nothing, and ends when the compositor does.
# Usage: wayland_e2e_test.sh <program>
set -euo pipefail
scratch=$(mktemp -d)
# A copy of the game's folder, so its pictures are its own to write.
cp -r "$(dirname "$1")" "$scratch/game"
rm -rf "$scratch/game/bmp"
program=$scratch/game/$(basename "$1")
weston=0 xvfb=0 game=0
finish() {
  local process
  for process in "$game" "$weston" "$xvfb"; do
    if ((process)); then kill "$process" 2>/dev/null || true; fi
  done
  rm -rf "$scratch"
}
trap finish EXIT
failures=0
check() {  # check <what> <command...>
  local what=$1; shift
  if "$@"; then echo "ok: $what"; else echo "FAILED: $what" >&2; failures=$((failures + 1)); fi
}
within() {  # within <seconds> <command...>: true once the command is, false when time runs out
  local deadline=$((SECONDS + $1)); shift
  until "$@"; do
    ((SECONDS < deadline)) || return 1
    sleep 0.2
  done
}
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
within 20 test -S "$XDG_RUNTIME_DIR/$socket" || { cat "$scratch/weston.log"; echo "FAILED: weston did not start" >&2; exit 1; }

# Qt draws no frame of its own, as the X screen without a window manager has none.
(cd "$scratch" && exec env -u DISPLAY WAYLAND_DISPLAY="$socket" QT_QPA_PLATFORM=wayland QT_WAYLAND_DISABLE_WINDOWDECORATION=1 \
   LANG=C.UTF-8 "$program" >"$scratch/wayland.log" 2>&1) &
game=$!
check "the pictures are written" within 20 pictures_written
screenshot_holds_window() {  # a screenshot that holds the window
  rm -f "$scratch"/wayland-screenshot*.png
  (cd "$scratch" && WAYLAND_DISPLAY=$socket weston-screenshooter >/dev/null 2>&1) || return 1
  local shot
  shot=$(ls "$scratch"/wayland-screenshot*.png 2>/dev/null | head -1)
  [[ -n $shot ]] && mv "$shot" "$scratch/wayland.png" &&
    [[ $(convert "$scratch/wayland.png" -trim -format '%w' info:) -gt 100 ]]
}
check "weston-screenshooter shows a window" within 20 screenshot_holds_window

# The same program on an X screen, for the picture to hold the Wayland one against.
exec {displayfd}<> <(:)
Xvfb -displayfd "$displayfd" -screen 0 1280x800x24 -nolisten tcp -noreset >/dev/null 2>&1 &
xvfb=$!
read -r -t 10 number <&"$displayfd" || { echo "FAILED: Xvfb did not start" >&2; exit 1; }
rm -rf "$scratch/game/bmp"
DISPLAY=:$number LANG=C.UTF-8 "$program" >"$scratch/x.log" 2>&1 &
x_game=$!
window=$(DISPLAY=:$number timeout 20 xdotool search --sync --onlyvisible --name '^Kubrin - ' | head -1)
within 20 pictures_written
DISPLAY=:$number import -window "$window" "$scratch/x.png"
kill "$x_game"; wait "$x_game" 2>/dev/null || true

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
kill "$weston"; wait "$weston" 2>/dev/null || true
weston=0
ended() { ! kill -0 "$game" 2>/dev/null; }
check "the game ends when the compositor does" within 10 ended
status=0
wait "$game" 2>/dev/null || status=$?
game=0
# A signal N shows as 128 + N, at most 192; Qt 6.8 exits with 255 of its own
# accord when the connection breaks.
check "without a signal or a core dump (exit status $status)" test "$status" -le 128 -o "$status" -gt 192
echo "wayland test: $failures failed"
[[ $failures -eq 0 ]]
