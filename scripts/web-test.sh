#!/usr/bin/env bash
# Builds the browser version and plays it in headless Chromium by touch (tests/web/browser_test.js):
# consent, the main menu, a quick match steered with a finger while another taps Pass, and a
# reload that finds the answers kept. Saves web-menu.png and web-match.png in build/web/screenshots,
# or in the folder given (the pictures in docs/ are made with the second form).
#   scripts/web-test.sh
#   scripts/web-test.sh docs/screenshots
# puppeteer-core (no browser download: Debian's chromium drives the test) is installed once into
# ~/.cache/kickabout/web-test, keyed by tests/web/package.json.
set -euo pipefail
cd "$(dirname "$0")/.."

./scripts/install-deps.sh --web
site=build/web/test-site
./web --out "$site" >/dev/null

cache=${XDG_CACHE_HOME:-$HOME/.cache}/kickabout/web-test
key=$(sha256sum tests/web/package.json | cut -c1-16)
modules=$cache/$key/node_modules
if [ ! -d "$modules/puppeteer-core" ]; then
  mkdir -p "$cache/$key"
  cp tests/web/package.json "$cache/$key/"
  (cd "$cache/$key" && PUPPETEER_SKIP_DOWNLOAD=1 npm install --no-audit --no-fund --loglevel=error >/dev/null)
fi

shots=${1:-build/web/screenshots}
mkdir -p "$shots"
NODE_PATH=$modules node tests/web/browser_test.js "$site" "$shots"
