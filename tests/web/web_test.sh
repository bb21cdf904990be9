#!/usr/bin/env bash
# The web page's tests on this machine: the rules' suites compiled to
# WebAssembly under node, then the page in Debian's headless Chromium,
# served from build-web/ on a port of its own. Not part of the desktop
# build's ctest, which also runs where there is no emscripten.
set -euo pipefail
cd "$(dirname "$0")/../.."

bash scripts/web.sh
ctest --test-dir build-wasm --output-on-failure

# puppeteer-core as the lockfile has it; it downloads no browser.
installed=tests/web/node_modules/.installed-lock.json
if ! cmp -s tests/web/package-lock.json "$installed"; then
  npm ci --prefix tests/web --no-audit --no-fund
  cp tests/web/package-lock.json "$installed"
fi

source tests/web/serve.sh build-web
KUBRIN_PAGE="http://127.0.0.1:$port/" KUBRIN_LOCALE="$PWD/build-wasm/page/locale" \
  node --test tests/web/page_test.mjs
