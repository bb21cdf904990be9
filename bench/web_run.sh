#!/usr/bin/env bash
# The web page's figures for the README, all from one run:
#   bash bench/web_run.sh
set -euo pipefail
cd "$(dirname "$0")/.."

bash scripts/build.sh test >/dev/null
bash tests/web/web_test.sh >/dev/null  # builds the page and its benchmark, installs puppeteer-core
# The floor page is served beside the page, from a copy of its folder.
folder=$(mktemp -d)
cp -r build-web/. "$folder"
cp bench/web_floor.html "$folder"
source tests/web/serve.sh "$folder"
trap 'kill $serve_pid; rm -rf "$folder" "$serve_log"' EXIT
echo "== Machine: $(nproc) cores, load $(cut -d' ' -f1-3 /proc/loadavg)"
node bench/web_measure.mjs "http://127.0.0.1:$port/" "$folder" build/bench/kubrin_hint_benchmark \
  build-wasm/bench/kubrin_hint_benchmark.js
echo "== Lighthouse, load $(cut -d' ' -f1-3 /proc/loadavg)"
node bench/web_lighthouse.mjs "http://127.0.0.1:$port/"
