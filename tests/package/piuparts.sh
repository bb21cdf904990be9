#!/usr/bin/env bash
# Installs, removes and purges the package in a fresh chroot of the
# machine's own release with piuparts: no error, and no file left behind.
# The chroot's base tarball is made once and kept in /var/cache/kubrin-ci.
# Needs root.
set -euo pipefail
cd "$(dirname "$0")/../.."
source tests/package/built.sh
source tests/fresh-root/roots.sh
release=$(host_release)
mkdir -p "$roots_cache"
base=$roots_cache/piuparts-$release.tar.gz
if [[ -s $base ]]; then keep=(--basetgz="$base"); else keep=(--save="$base"); fi
log=$(mktemp)
trap 'rm -f "$log"' EXIT
if ! piuparts --distribution="$release" --mirror="http://deb.debian.org/debian main" \
       "${keep[@]}" --log-file="$log" "$deb" >/dev/null 2>&1; then
  tail -n 60 "$log"
  echo "piuparts failed (whole log above)" >&2
  exit 1
fi
grep -E 'PASS|FAIL' "$log" | tail -n 3
