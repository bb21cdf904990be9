#!/usr/bin/env bash
# The web page's figures, all from one run, written as markdown into the
# marked block of docs/web.md in place of the last run's:
#   bash bench/web_run.sh
set -euo pipefail
cd "$(dirname "$0")/.."
source bench/doc_block.sh

bash scripts/build.sh test >/dev/null
bash tests/web/web_test.sh >/dev/null  # builds the page and its benchmark, installs puppeteer-core
# The floor page is served beside the page, from a copy of its folder.
folder=$(mktemp -d)
figures=$(mktemp)
cp -r build-web/. "$folder"
cp bench/web_floor.html "$folder"
source tests/web/serve.sh "$folder"
trap 'kill $serve_pid; rm -rf "$folder" "$serve_log" "$figures"' EXIT
{
  echo "Measured by \`bash bench/web_run.sh\` on $(RunMachine); $(/usr/bin/chromium --version 2>/dev/null | cut -d' ' -f1-2) headless," \
    "Debian's emscripten $(emcc --version | head -1 | grep -o '[0-9][0-9.]*' | tail -1), the page served by \`scripts/serve.py\` on localhost."
  echo
  # Each line the measure prints is an item; an indented one belongs to the line above.
  node bench/web_measure.mjs "http://127.0.0.1:$port/" "$folder" build/bench/kubrin_hint_benchmark \
    build-wasm/bench/kubrin_hint_benchmark.js | sed -uE 's/^ +/  - /; t; s/^/- /'
  # Lighthouse's scores, as the machine is and beside busy loops.
  node bench/web_lighthouse.mjs "http://127.0.0.1:$port/" | sed -uE 's/^/- /'
  echo
  echo "Load average at the end: $(cut -d' ' -f1-3 /proc/loadavg)."
} | tee "$figures"
ReplaceDocBlock docs/web.md bench/web_run.sh <"$figures"
