#!/usr/bin/env bash
# Installs what is missing and builds the game.
set -euo pipefail
cd "$(dirname "$0")/.."

bash scripts/build.sh
