# shellcheck shell=bash
# Sourced by the checks that run in a fresh Debian root: makes the root of a
# release from a cached minimal tarball and runs commands inside it.
#
# The root is entered with pivot_root in a mount namespace of its own, not
# with chroot: a chrooted process may not make user namespaces, which
# reprotest and the sandboxes of the tests need. Every mount dies with the
# namespace, so nothing is left mounted when a check is killed. Needs root.

# KUBRIN_CI_CACHE: another folder, to time a run that starts with none.
roots_cache=${KUBRIN_CI_CACHE:-/var/cache/kubrin-ci}

# host_release: the code name of the machine's own release (bookworm, trixie).
host_release() { (source /etc/os-release && echo "$VERSION_CODENAME"); }

# unpack_root <release> <folder>: a minimal root of the release with git in
# <folder>, from the tarball kept in the cache (made by debootstrap once).
unpack_root() {
  local release=$1 root=$2 base=$roots_cache/fresh-root-$1.tar log
  mkdir -p "$roots_cache" "$root"
  if [[ ! -s $base ]]; then
    echo "making a minimal Debian $release root (once; kept in $base)"
    log=$(mktemp)
    debootstrap --variant=minbase --include=git "$release" "$root" http://deb.debian.org/debian >"$log" 2>&1 ||
      { tail -n 30 "$log"; rm -f "$log"; echo "debootstrap $release failed" >&2; return 1; }
    rm -f "$log"
    tar -C "$root" -cf "$base.new" . && mv "$base.new" "$base"
  else
    tar -C "$root" -xf "$base"
  fi
  cp /etc/resolv.conf "$root/etc/resolv.conf"
  # sudo looks the machine's name up.
  echo "127.0.1.1 $(hostname)" >> "$root/etc/hosts"
  # A root thrown away after the check need not be safe from a power cut.
  echo force-unsafe-io > "$root/etc/dpkg/dpkg.cfg.d/unsafe-io"
  mkdir -p "$roots_cache/archives-$release/partial"
}

# in_root <folder> <command...>: runs the command as root inside the root,
# in a clean environment, with the release's downloaded packages kept in the
# cache and the cache itself at the same place (for the roots of the checks
# that run inside).
in_root() {
  local root=$1 release
  shift
  release=$(sed -n 's/^VERSION_CODENAME=//p' "$root/etc/os-release")
  mkdir -p "$root/var/cache/kubrin-ci"
  unshare --mount --propagation private --fork -- bash -euc '
    root=$1 archives=$2 cache=$3; shift 3
    mount --rbind "$root" "$root"
    mount -t proc proc "$root/proc"
    mount --rbind /dev "$root/dev"
    mount --rbind /sys "$root/sys"
    mount -t tmpfs tmpfs "$root/run"
    mkdir -m 1777 "$root/run/lock"
    mount --bind "$archives" "$root/var/cache/apt/archives"
    mount --bind "$cache" "$root/var/cache/kubrin-ci"
    cd "$root"
    mkdir -p .host
    pivot_root . .host
    umount -l /.host
    exec env -i PATH=/usr/sbin:/usr/bin:/sbin:/bin HOME=/root LANG=C.UTF-8 "$@"
  ' in_root "$root" "$roots_cache/archives-$release" "$roots_cache" "$@"
}
