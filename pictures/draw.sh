#!/usr/bin/env bash
# Draws every picture anew into pictures/, and the contact sheet into docs/.
set -euo pipefail
cd "$(dirname "$0")/.."
cmake --build build --target kubrin_draw_pictures
build/pictures/generator/kubrin_draw_pictures pictures docs/contact-sheet.png
