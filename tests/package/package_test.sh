#!/usr/bin/env bash
# Builds the Debian package, installs it with apt as a user would, plays it
# under Xvfb as an unprivileged user, and purges it again.
# Needs root (apt-get, and setpriv to become nobody).
set -euo pipefail
cd "$(dirname "$0")/../.."
if [[ $(id -u) -ne 0 ]]; then
  echo "package test: needs root to install the package; not run"
  exit 0
fi
failures=0
check() {  # check <what> <command...>
  local what=$1; shift
  if "$@"; then echo "ok: $what"; else echo "FAILED: $what" >&2; failures=$((failures + 1)); fi
}

bash scripts/package.sh
version=$(cmake -DSOURCE_DIR=. -P cmake/version.cmake)
deb=$(ls "$PWD"/dist/kubrin_"$version"_*.deb)
check "the dbgsym package holds the split debug symbols" \
  bash -c "dpkg-deb -c '$(ls "$PWD"/dist/kubrin-dbgsym_"$version"_*)' | grep -c '/usr/lib/debug/.build-id/.*\.debug$' >/dev/null"
check "the program is stripped" \
  bash -c "dpkg-deb --fsys-tarfile '$deb' | tar -xO ./usr/lib/games/kubrin/kubrin > /tmp/kubrin-packaged && ! readelf -S /tmp/kubrin-packaged | grep -q '\.debug_info'"

# Whatever happens from here on, the machine is left without the package.
scratch=$(mktemp -d)
xvfb=0
game=0
finish() {
  local process
  for process in "$game" "$xvfb"; do
    if [[ $process -ne 0 ]]; then kill "$process" 2>/dev/null || true; fi
  done
  if dpkg-query -W kubrin >/dev/null 2>&1; then
    DEBIAN_FRONTEND=noninteractive apt-get purge -y -q kubrin >/dev/null || true
  fi
  rm -rf "$scratch"
}
trap finish EXIT
DEBIAN_FRONTEND=noninteractive apt-get install -y -q --no-install-recommends "$deb"
check "the package's version is the caption's" bash -c "[[ \$(dpkg-query -W -f='\${Version}' kubrin) == '$version' ]]"
installed=$(dpkg -L kubrin | while read -r path; do if [[ ! -d $path ]]; then echo "$path"; fi; done)
for path in /usr/games/kubrin /usr/share/man/man6/kubrin.6.gz /usr/share/applications/io.github.kubrin.Kubrin.desktop \
            /usr/share/metainfo/io.github.kubrin.Kubrin.metainfo.xml /usr/share/doc/kubrin/copyright; do
  check "installed: $path" grep -qx "$path" <<<"$installed"
done

# An unprivileged player with a home, a runtime folder and a stand-in for xdg-open.
mkdir -p "$scratch/home/run" "$scratch/stand-ins"
chmod 700 "$scratch/home/run"
printf '#!/bin/sh\necho "$@" >> %s/home/opened\n' "$scratch" > "$scratch/stand-ins/xdg-open"
chmod 755 "$scratch" "$scratch/stand-ins" "$scratch/stand-ins/xdg-open"
chown -R 65534:65534 "$scratch/home"

exec {displayfd}<> <(:)
Xvfb -displayfd "$displayfd" -screen 0 1280x800x24 -nolisten tcp -noreset >/dev/null 2>&1 &
xvfb=$!
read -r -t 10 number <&"$displayfd" || { echo "FAILED: Xvfb did not start" >&2; exit 1; }
export DISPLAY=:$number

play() {  # play <env assignments...>: starts the installed game as nobody; prints its pid
  setpriv --reuid=65534 --regid=65534 --clear-groups \
    env -i DISPLAY="$DISPLAY" HOME="$scratch/home" XDG_RUNTIME_DIR="$scratch/home/run" \
        PATH="$scratch/stand-ins:/usr/local/bin:/usr/bin:/bin:/usr/games" "$@" /usr/games/kubrin >/dev/null 2>&1 &
  echo $!
}
main_window() {  # the game's window, once it shows; the test ends when it never does
  local window
  window=$(timeout 20 xdotool search --sync --onlyvisible --name '^Kubrin - ' | head -1)
  [[ -n $window ]] || { echo "FAILED: the game's window never showed" >&2; exit 1; }
  echo "$window"
}
error_boxes() { xdotool search --onlyvisible --name '^Kubrin$' 2>/dev/null | wc -l; }
shot() { import -window root "$1"; }
board_changed() {  # the board area of two screenshots differs
  local geometry x y
  geometry=$(xdotool getwindowgeometry --shell "$window")
  x=$(sed -n 's/^X=//p' <<<"$geometry"); y=$(sed -n 's/^Y=//p' <<<"$geometry")
  local crop="313x313+$((x + 64))+$((y + 64))"
  convert "$1" -crop "$crop" +repage "$scratch/board-1.png"
  convert "$2" -crop "$crop" +repage "$scratch/board-2.png"
  local difference
  difference=$(compare -metric AE "$scratch/board-1.png" "$scratch/board-2.png" null: 2>&1 || true)
  [[ $difference =~ ^[0-9]+ ]] && (( ${BASH_REMATCH[0]} > 500 ))
}

game=$(play LANG=C.UTF-8)
window=$(main_window)
sleep 1
check "no error box at start" test "$(error_boxes)" -eq 0
check "the caption shows the package's build" bash -c "xdotool getwindowname $window | grep -qF 'Build $version'"
pictures=$scratch/home/.cache/kubrin/bmp
for picture in Kreis Dreieck Rechteck Leer; do
  file=$pictures/$picture.bmp
  check "$picture.bmp in the user's cache is a 60 by 60, 24-bit bitmap" \
    bash -c "[[ \$(head -c2 '$file') == BM && \$(od -An -tu4 -j18 -N8 '$file' | tr -s ' ') == ' 60 60' && \$(od -An -tu2 -j28 -N2 '$file' | tr -d ' ') == 24 ]]"
done
check "nothing written beside the installed program" test ! -e /usr/lib/games/kubrin/bmp

shot "$scratch/before.png"
xdotool mousemove --window "$window" 560 120 click 1
sleep 1
shot "$scratch/started.png"
check "Start Level deals pieces that show" board_changed "$scratch/before.png" "$scratch/started.png"
cp "$scratch/started.png" /tmp/kubrin-package-started.png
xdotool mousemove --window "$window" 680 444 click 1
sleep 1
check "the link reaches xdg-open" bash -c "grep -q 'file:///usr/lib/games/kubrin/.*\.html' '$scratch/home/opened'"
kill "$game"; wait "$game" 2>/dev/null || true

game=$(play LANG=C.UTF-8 LANGUAGE=de)
window=$(main_window)
check "German from the installed catalogs" bash -c "xdotool getwindowname $window | grep -q 'ein Denkspiel mit drehenden Reihen'"
kill "$game"; wait "$game" 2>/dev/null || true

DEBIAN_FRONTEND=noninteractive apt-get purge -y -q kubrin
left=$(while read -r path; do if [[ -e $path || -L $path ]]; then echo "$path"; fi; done <<<"$installed")
check "purged: every installed file is gone" test -z "$left"
[[ -z $left ]] || echo "$left" >&2

echo "package test: $failures failed"
[[ $failures -eq 0 ]]
