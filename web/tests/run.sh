#!/usr/bin/env bash
# Runs the web shell's browser tests (web/tests/*.test.mjs but the sound's, which ctest runs on
# their own with the driver they compare against) in Debian's chromium, headless.
# A missing node, chromium or web/node_modules is a failure, not a skip: scripts/setup installs
# all three.
set -euo pipefail
web=$(cd "$(dirname "$0")/.." && pwd)

fail() {
  echo "web tests: $*" >&2
  exit 1
}
command -v node >/dev/null || fail "node is missing (scripts/setup installs nodejs)"
[ -x "${MAFIA_CHROMIUM:-/usr/bin/chromium}" ] || fail "chromium is missing (scripts/setup installs it)"
command -v rsvg-convert >/dev/null || fail "rsvg-convert is missing (scripts/setup installs librsvg2-bin)"
[ -d "$web/node_modules/playwright-core" ] && [ -d "$web/node_modules/esbuild" ] ||
  fail "web/node_modules is not installed (scripts/setup runs npm ci in web/)"

cd "$web"
shopt -s extglob
exec node --test --test-concurrency=1 --test-reporter=spec tests/!(sound-*).test.mjs
