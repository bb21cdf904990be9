#!/usr/bin/env bash
# Installs, removes and purges the package in a fresh Debian 12 chroot with
# piuparts: no error, and no file left behind. The chroot's base tarball is
# made once and kept in /var/cache/kubrin-ci. Needs root.
set -euo pipefail
cd "$(dirname "$0")/../.."
source tests/package/built.sh
cache=/var/cache/kubrin-ci
mkdir -p "$cache"
base=$cache/piuparts-bookworm.tar.gz
if [[ -s $base ]]; then keep=(--basetgz="$base"); else keep=(--save="$base"); fi
log=$(mktemp)
trap 'rm -f "$log"' EXIT
if ! piuparts --distribution=bookworm --mirror="http://deb.debian.org/debian main" \
       "${keep[@]}" --log-file="$log" "$deb" >/dev/null 2>&1; then
  tail -n 60 "$log"
  echo "piuparts failed (whole log above)" >&2
  exit 1
fi
grep -E 'PASS|FAIL' "$log" | tail -n 3
