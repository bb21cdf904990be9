#!/usr/bin/env bash
# Installs the Debian packages (Debian 12 or 13) that a task needs, only
# those missing, so running it again costs nothing. Building needs
# debian/control's Build-Depends (and build-essential, which Debian
# implies); beside them:
#   install-deps.sh play      what playing needs
#   install-deps.sh package   that, and lintian to check the package
#   install-deps.sh test      all of it, and everything the tests need
#   install-deps.sh web       what the web page needs to be built and tested
#                             (not the desktop's build dependencies)
set -euo pipefail
cd "$(dirname "$0")/.."

play=(
  ninja-build
  fonts-comic-neue fonts-dejavu-core
  xdg-utils
)
package=(
  "${play[@]}"
  lintian
)
test=(
  "${package[@]}"
  clang libclang-rt-dev libxcb1-dev pkg-config
  ccache  # the test builds' compiler cache, kept from run to run
  libgtest-dev libbenchmark-dev
  qt6-svg-dev qt6-wayland
  locales-all  # a real locale, under which glibc honours LANGUAGE
  xvfb xauth xdotool imagemagick weston
  dbus-daemon dbus-bin at-spi2-core python3-pyatspi
  desktop-file-utils appstream appstream-compose libxml2-utils python3
  librsvg2-common  # the SVG icon, as appstreamcli compose reads it
  debootstrap autopkgtest piuparts reprotest diffoscope-minimal disorderfs faketime
  sgt-puzzles  # sgt-sixteen, the peer bench/run.sh times start-up against
)

web=(
  cmake ninja-build emscripten nodejs gettext itstool python3 imagemagick fonttools python3-brotli
  googletest  # the rules' tests, compiled to WebAssembly beside them
  fonts-comic-neue fonts-dejavu-core
  chromium  # the page's tests, headless
)
# The npm client comes with Debian's npm or inside another build of node.
command -v npm >/dev/null || web+=(npm)

case ${1:-} in
  play) extras=("${play[@]}") ;;
  package) extras=("${package[@]}") ;;
  test) extras=("${test[@]}") ;;
  web) extras=("${web[@]}") ;;
  *) echo "usage: $0 play|package|test|web" >&2; exit 2 ;;
esac

missing=()
for package in "${extras[@]}"; do
  status=$(dpkg-query -W -f='${Status}' "$package" 2>/dev/null || true)
  [[ "$status" == "install ok installed" ]] || missing+=("$package")
done
# dpkg-checkbuilddeps comes with build-essential, so its absence is a miss too.
build_deps_met=false
if [[ $1 == web ]] || { command -v dpkg-checkbuilddeps >/dev/null && dpkg-checkbuilddeps debian/control 2>/dev/null; }; then
  build_deps_met=true
fi
[[ $build_deps_met == true && ${#missing[@]} -eq 0 ]] && exit 0

sudo=()
if [[ $(id -u) -ne 0 ]]; then
  if ! command -v sudo >/dev/null; then
    commands=()
    if [[ $build_deps_met == false ]]; then
      build_depends=$(sed -n '/^Build-Depends:/,/^[^ ]/{s/^Build-Depends://; /^[^ ]/d; p}' debian/control |
                        tr ',' '\n' | sed 's/(.*)//; s/ //g' | grep . | tr '\n' ' ')
      echo "Missing Debian packages to build with: build-essential ${build_depends}(debian/control)" >&2
      commands+=("apt-get build-dep $PWD")
    fi
    if [[ ${#missing[@]} -gt 0 ]]; then
      echo "Missing Debian packages: ${missing[*]}" >&2
      commands+=("apt-get install --no-install-recommends ${missing[*]}")
    fi
    echo "As root, run: apt-get update && $(printf '%s && ' "${commands[@]}" | sed 's/ && $//')" >&2
    echo "Then run $0 ${1} again." >&2
    exit 1
  fi
  sudo=(sudo)
fi
"${sudo[@]}" apt-get update -q
export DEBIAN_FRONTEND=noninteractive
if [[ $build_deps_met == false ]]; then
  echo "Installing the build dependencies from debian/control"
  "${sudo[@]}" apt-get build-dep -y -q --no-install-recommends "$PWD"
fi
if [[ ${#missing[@]} -gt 0 ]]; then
  echo "Installing: ${missing[*]}"
  "${sudo[@]}" apt-get install -y -q --no-install-recommends "${missing[@]}"
fi
