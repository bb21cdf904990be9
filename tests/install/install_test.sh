#!/usr/bin/env bash
# Installs the game for one user into a scratch prefix, validates the
# desktop files, starts the installed game through its launcher, then
# uninstalls it and checks that nothing is left.
# Usage: install_test.sh <build folder>
set -euo pipefail
build=$1
scratch=$(mktemp -d)
prefix=$scratch/prefix
# The build's own manifest records the user's install: keep it.
manifest=$build/install_manifest.txt
[[ -f $manifest ]] && cp "$manifest" "$scratch/manifest"
restore() { if [[ -f $scratch/manifest ]]; then cp "$scratch/manifest" "$manifest"; else rm -f "$manifest"; fi; rm -rf "$scratch"; }
trap restore EXIT

cmake --install "$build" --prefix "$prefix" >/dev/null
app=io.github.kubrin.Kubrin
icons=()
for size in 16 24 32 48 64 128 256 512; do icons+=("share/icons/hicolor/${size}x$size/apps/$app.png"); done
for file in bin/kubrin lib/kubrin/kubrin lib/kubrin/kubrin.html lib/kubrin/locale/de/LC_MESSAGES/default.mo \
            lib/kubrin/help/fr/kubrin.html lib/kubrin/locale/fr/LC_MESSAGES/default.mo \
            share/applications/$app.desktop share/metainfo/$app.metainfo.xml \
            "${icons[@]}" share/icons/hicolor/scalable/apps/$app.svg; do
  [[ -e "$prefix/$file" ]] || { echo "not installed: $file" >&2; exit 1; }
done
[[ $(readlink -f "$prefix/bin/kubrin") == "$prefix/lib/kubrin/kubrin" ]] || { echo "launcher does not lead to the program" >&2; exit 1; }

desktop-file-validate "$prefix/share/applications/$app.desktop"
appstreamcli validate --no-net "$prefix/share/metainfo/$app.metainfo.xml"

# Started by its launcher, the game writes its pictures beside the real program file.
QT_QPA_PLATFORM=offscreen timeout 3 "$prefix/bin/kubrin" || [[ $? -eq 124 ]]
for picture in Kreis Dreieck Rechteck Leer; do
  [[ -s "$prefix/lib/kubrin/bmp/$picture.bmp" ]] || { echo "no $picture.bmp beside the installed program" >&2; exit 1; }
done
echo "installed game is complete and starts"

cmake --build "$build" --target uninstall >/dev/null
left=$(find "$prefix" -mindepth 1)
[[ -z $left ]] || { echo "left after uninstalling:" >&2; echo "$left" >&2; exit 1; }
[[ -d $prefix ]] || { echo "the prefix itself was removed" >&2; exit 1; }
echo "uninstalled without a trace"
