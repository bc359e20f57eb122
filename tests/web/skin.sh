#!/usr/bin/env bash
# skin.sh SOURCE_DIR: builds the web app and runs the browser tests over it. Fails, never skips,
# when node or chromium is missing: scripts/setup installs both.
set -euo pipefail
source_dir=$1
for tool in node npm /usr/bin/chromium; do
  command -v "$tool" >/dev/null || { echo "skin.sh: $tool is missing (scripts/setup installs it)" >&2; exit 1; }
done
JOBS=2 "$source_dir/scripts/build-web" >/dev/null
cd "$source_dir/web"
node tests/run.mjs "$source_dir/build/wasm/site"
