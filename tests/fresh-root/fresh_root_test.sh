#!/usr/bin/env bash
# The README's first step on a fresh Debian root of a release (debootstrap
# --variant=minbase, with git and nothing else): scripts/install-deps.sh test
# installs all that building needs, so dpkg-checkbuilddeps is satisfied and
# the project configures. Without root, the script says what to run and to
# run it again.
#   fresh_root_test.sh <release>           that alone
#   fresh_root_test.sh <release> --suite   then, in the same root, a user
#       with sudo runs the ordinary build's whole suite and the package's
#       checks (scripts/test.sh ordinary)
# The roots' tarballs and the downloaded packages are kept in
# /var/cache/kubrin-ci between runs. Needs root.
set -euo pipefail
cd "$(dirname "$0")/../.."
release=${1:?usage: $0 <release> [--suite]}
suite=${2:-}
if [[ $(id -u) -ne 0 ]]; then
  echo "fresh-root test: needs root to make a root" >&2
  exit 1
fi
source tests/lib.sh
source tests/fresh-root/roots.sh
scratch=$(mktemp -d)
trap 'rm -rf --one-file-system "$scratch"' EXIT
root=$scratch/root
unpack_root "$release" "$root"
git clone --quiet --no-hardlinks . "$root/src/kubrin"
chown -R 65534:65534 "$root/src/kubrin"

as_nobody() { in_root "$root" setpriv --reuid=65534 --regid=65534 --clear-groups env HOME=/tmp "$@"; }
# No sudo in a fresh root: a user is told what to install, and to come back.
said=$(as_nobody bash /src/kubrin/scripts/install-deps.sh test 2>&1 || true)
check "without root, the script names the build dependencies" grep -q 'build-essential.*qt6-base-dev' <<<"$said"
check "without root, it says to run it again" grep -q 'Then run .*install-deps.sh test again' <<<"$said"

started=$SECONDS
if ! in_root "$root" bash /src/kubrin/scripts/install-deps.sh test >"$scratch/install.log" 2>&1; then
  tail -n 40 "$scratch/install.log"
  echo "FAILED: install-deps.sh test in the fresh $release root" >&2
  exit 1
fi
echo "ok: install-deps.sh test in the fresh $release root ($(grep -c '^Setting up ' "$scratch/install.log") packages set up, in $((SECONDS - started)) s)"
check "dpkg-checkbuilddeps is satisfied" in_root "$root" bash -c 'cd /src/kubrin && dpkg-checkbuilddeps'
check "running install-deps.sh again installs nothing" \
  bash -c "[[ -z \$(source tests/fresh-root/roots.sh && in_root '$root' bash /src/kubrin/scripts/install-deps.sh test 2>&1) ]]"
check "the project configures" as_nobody bash -c \
  'cmake -S /src/kubrin -B /tmp/build -G Ninja -DKUBRIN_WERROR=ON >/tmp/configure.log 2>&1 || { tail -n 30 /tmp/configure.log; false; }'

if [[ $suite == --suite && $failures -eq 0 ]]; then
  # A contributor's account: its own files, and sudo for the package checks.
  # Its compiler cache is kept with the roots' cache, from run to run.
  compilers=/var/cache/kubrin-ci/ccache-$release
  in_root "$root" bash -c "apt-get install -y -q --no-install-recommends sudo >/dev/null &&
    useradd --create-home --shell /bin/bash player &&
    echo 'player ALL=(ALL) NOPASSWD: ALL' > /etc/sudoers.d/player && chown -R player: /src/kubrin &&
    mkdir -p $compilers && chown -R player: $compilers"
  started=$SECONDS
  check "scripts/test.sh ordinary in the $release root, as a user with sudo" \
    in_root "$root" setpriv --reuid=player --regid=player --init-groups \
      env HOME=/home/player USER=player LOGNAME=player CCACHE_DIR="$compilers" ${CI:+CI=$CI} \
      bash /src/kubrin/scripts/test.sh ordinary
  echo "the $release root's suite took $((SECONDS - started)) s"
fi

echo "fresh-root test ($release): $failures failed, in $SECONDS s"
[[ $failures -eq 0 ]]
