#!/usr/bin/env bash
# The web page's tests on this machine: the rules' suites compiled to
# WebAssembly under node, then the page in Debian's headless Chromium,
# served from build-web/ on a port of its own. Not part of the desktop
# build's ctest, which also runs where there is no emscripten.
set -euo pipefail
cd "$(dirname "$0")/../.."

bash scripts/web.sh
ctest --test-dir build-wasm --output-on-failure

# puppeteer-core, Lighthouse and axe-core as the lockfile has them; they
# download no browser.
installed=tests/web/node_modules/.installed-lock.json
if ! cmp -s tests/web/package-lock.json "$installed"; then
  npm ci --prefix tests/web --no-audit --no-fund --ignore-scripts
  cp tests/web/package-lock.json "$installed"
fi

source tests/web/serve.sh build-web
# One file at a time: Lighthouse's timings want the machine to themselves.
KUBRIN_PAGE="http://127.0.0.1:$port/" KUBRIN_FOLDER="$PWD/build-web" KUBRIN_PAGE_FILES="$PWD/build-wasm/page/files" \
  KUBRIN_LOCALE="$PWD/build-wasm/page/locale" \
  node --test --test-concurrency=1 tests/web/page_test.mjs tests/web/offline_test.mjs tests/web/audit_test.mjs
