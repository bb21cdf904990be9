#!/usr/bin/env bash
# The web page: the rules and texts compiled to WebAssembly with emscripten.
#   web.sh         installs what is missing, then builds build-web/, a folder
#                  any static web server serves (the build's own files are
#                  in build-wasm/)
#   web.sh serve   builds, then serves build-web/ on localhost, compressed and
#                  with cache headers, as docs/web.md asks of any host
set -euo pipefail
cd "$(dirname "$0")/.."

bash scripts/install-deps.sh web
# Debian's emscripten finds its node modules (acorn) through NODE_PATH, which a
# node not from Debian does not set.
export NODE_PATH=/usr/share/nodejs${NODE_PATH:+:$NODE_PATH}
if [[ ! -f build-wasm/CMakeCache.txt ]]; then
  # The toolchain's own choice of node options is one node 20 refuses.
  emcmake cmake -S web -B build-wasm -G Ninja -DCMAKE_BUILD_TYPE=Release -DKUBRIN_WERROR=ON \
        -DKUBRIN_WEB_DIR="$PWD/build-web" -DCMAKE_CROSSCOMPILING_EMULATOR="$(command -v node)"
fi
cmake --build build-wasm

if [[ ${1:-} == serve ]]; then
  port=${KUBRIN_WEB_PORT:-8642}
  echo "Kubrin is at http://localhost:$port/ (Ctrl+C stops serving)"
  exec python3 scripts/serve.py build-web "$port"
fi
