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

log=$(mktemp)
python3 -u -m http.server --bind 127.0.0.1 --directory build-web 0 >"$log" 2>&1 &
server=$!
trap 'kill $server; rm -f "$log"' EXIT
for _ in $(seq 50); do
  port=$(sed -n 's/^Serving HTTP on .* port \([0-9]*\) .*/\1/p' "$log")
  [[ -n $port ]] && break
  sleep 0.1
done
[[ -n $port ]] || { cat "$log" >&2; exit 1; }

KUBRIN_PAGE="http://127.0.0.1:$port/" KUBRIN_LOCALE="$PWD/build-wasm/page/locale" \
  node --test --test-concurrency=1 tests/web/page_test.mjs
