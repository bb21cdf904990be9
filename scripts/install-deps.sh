#!/usr/bin/env bash
# Installs the Debian 12 packages that a task needs, only those missing, so
# running it again costs nothing.
#   install-deps.sh play   building and playing the game
#   install-deps.sh package   that, and Debian's tools to build the package
#   install-deps.sh test   all of it, and everything the tests need
set -euo pipefail

play=(
  cmake ninja-build g++ pkg-config git
  qt6-base-dev qt6-base-dev-tools libgl-dev
  gettext itstool libxml2-utils
  fonts-comic-neue fonts-dejavu-core
  xdg-utils
)
package=(
  "${play[@]}"
  debhelper dpkg-dev lintian
)
test=(
  "${package[@]}"
  clang libclang-rt-14-dev libxcb1-dev
  libgtest-dev libbenchmark-dev
  qt6-svg-dev
  xvfb xdotool imagemagick
  dbus-daemon dbus-bin at-spi2-core python3-pyatspi
  desktop-file-utils appstream
  python3
)

case ${1:-} in
  play) packages=("${play[@]}") ;;
  package) packages=("${package[@]}") ;;
  test) packages=("${test[@]}") ;;
  *) echo "usage: $0 play|package|test" >&2; exit 2 ;;
esac

missing=()
for package in "${packages[@]}"; do
  status=$(dpkg-query -W -f='${Status}' "$package" 2>/dev/null || true)
  [[ "$status" == "install ok installed" ]] || missing+=("$package")
done
[[ ${#missing[@]} -eq 0 ]] && exit 0

sudo=()
if [[ $(id -u) -ne 0 ]]; then
  if ! command -v sudo >/dev/null; then
    echo "Missing Debian packages: ${missing[*]}; as root, run: apt-get install ${missing[*]}" >&2
    exit 1
  fi
  sudo=(sudo)
fi
echo "Installing: ${missing[*]}"
"${sudo[@]}" apt-get update -q
DEBIAN_FRONTEND=noninteractive "${sudo[@]}" apt-get install -y -q --no-install-recommends "${missing[@]}"
