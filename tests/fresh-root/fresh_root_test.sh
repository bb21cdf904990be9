#!/usr/bin/env bash
# The README's first step on a fresh Debian 12 (debootstrap --variant=minbase,
# with git and nothing else): scripts/install-deps.sh test installs all that
# building needs, so dpkg-checkbuilddeps is satisfied and the project
# configures. Without root, the script says what to run and to run it again.
# The root's tarball and the downloaded packages are kept in
# /var/cache/kubrin-ci between runs. Needs root.
set -euo pipefail
cd "$(dirname "$0")/../.."
if [[ $(id -u) -ne 0 ]]; then
  echo "fresh-root test: needs root to make a chroot; not run"
  exit 0
fi
cache=/var/cache/kubrin-ci
base=$cache/fresh-root-bookworm.tar
archives=$cache/fresh-root-archives
mkdir -p "$archives/partial"
scratch=$(mktemp -d)
root=$scratch/root
mounted=()
finish() {
  local point
  for point in "${mounted[@]}"; do umount -l "$point" 2>/dev/null || true; done
  rm -rf --one-file-system "$scratch"
}
trap finish EXIT
mount_into() {  # mount_into <host folder> <folder in the root>
  mkdir -p "$root$2"
  mount --bind "$1" "$root$2"
  mounted=("$root$2" "${mounted[@]}")
}

if [[ ! -s $base ]]; then
  echo "making a minimal Debian 12 root (once; kept in $base)"
  debootstrap --variant=minbase --include=git bookworm "$root" http://deb.debian.org/debian >"$scratch/debootstrap.log" 2>&1 ||
    { tail -n 30 "$scratch/debootstrap.log"; echo "debootstrap failed" >&2; exit 1; }
  tar -C "$root" -cf "$base.new" . && mv "$base.new" "$base"
else
  mkdir -p "$root"
  tar -C "$root" -xf "$base"
fi
git clone --quiet --no-hardlinks . "$root/src/kubrin"
chown -R 65534:65534 "$root/src/kubrin"
cp /etc/resolv.conf "$root/etc/resolv.conf"
# A root thrown away after the test need not be safe from a power cut.
echo force-unsafe-io > "$root/etc/dpkg/dpkg.cfg.d/unsafe-io"
mount_into /proc /proc
mount_into /dev /dev
mount_into "$archives" /var/cache/apt/archives
in_root() { chroot "$root" env -i PATH=/usr/sbin:/usr/bin:/sbin:/bin HOME=/root LANG=C.UTF-8 "$@"; }

failures=0
check() {  # check <what> <command...>
  local what=$1; shift
  if "$@"; then echo "ok: $what"; else echo "FAILED: $what" >&2; failures=$((failures + 1)); fi
}
# No sudo in a fresh root: a user is told what to install, and to come back.
said=$(in_root setpriv --reuid=65534 --regid=65534 --clear-groups \
         env HOME=/tmp bash /src/kubrin/scripts/install-deps.sh test 2>&1 || true)
check "without root, the script names the build dependencies" grep -q 'build-essential.*qt6-base-dev' <<<"$said"
check "without root, it says to run it again" grep -q 'Then run .*install-deps.sh test again' <<<"$said"

started=$SECONDS
if ! in_root bash /src/kubrin/scripts/install-deps.sh test >"$scratch/install.log" 2>&1; then
  tail -n 40 "$scratch/install.log"
  echo "FAILED: install-deps.sh test in the fresh root" >&2
  exit 1
fi
echo "ok: install-deps.sh test in the fresh root ($(grep -c '^Setting up ' "$scratch/install.log") packages set up, in $((SECONDS - started)) s)"
check "dpkg-checkbuilddeps is satisfied" in_root bash -c 'cd /src/kubrin && dpkg-checkbuilddeps'
check "running install-deps.sh again installs nothing" \
  bash -c "[[ -z \$(chroot '$root' bash /src/kubrin/scripts/install-deps.sh test 2>&1) ]]"
check "the project configures" in_root setpriv --reuid=65534 --regid=65534 --clear-groups \
  env HOME=/tmp bash -c 'cmake -S /src/kubrin -B /tmp/build -G Ninja -DKUBRIN_WERROR=ON >/tmp/configure.log 2>&1 || { tail -n 30 /tmp/configure.log; false; }'

echo "fresh-root test: $failures failed, in $SECONDS s"
[[ $failures -eq 0 ]]
