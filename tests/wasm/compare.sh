#!/usr/bin/env bash
# compare.sh NATIVE_CLI SOURCE_DIR [GAMES]
# Builds mafia-gm-cli for WebAssembly (the wasm preset, in SOURCE_DIR/build/wasm) and holds it to
# the native one: every scenario in tests/scenarios, its commands without their checks, must
# print the same lines, the same errors and end with the same status under node; and --autoplay
# must give the same table for the same seed in every mode (GAMES games a mode, 400 unless
# given); its journal and --replay must pass the native driver's own scripts; and the binding
# for a web page must answer under node as tests/wasm/binding.js expects. Missing emscripten or node is a failure, not a skip: scripts/setup installs both.
set -uo pipefail
native=$1
source_dir=$(cd "$2" && pwd)
games=${3:-400}

fail() {
  echo "compare: $*" >&2
  exit 1
}

command -v em++ >/dev/null || fail "em++ is missing (scripts/setup installs Debian's emscripten)"
command -v node >/dev/null || fail "node is missing (scripts/setup installs nodejs)"
[ -x "$native" ] || fail "no native driver at $native"

# emscripten's own tools look for their node modules here.
export NODE_PATH=/usr/share/nodejs
(cd "$source_dir" && cmake --preset wasm >/dev/null &&
  cmake --build --preset wasm -j 2 --target mafia-gm-cli mafia-gm-core >/dev/null) ||
  fail "the wasm build failed (cmake --build --preset wasm)"
js=$source_dir/build/wasm/cli/mafia-gm-cli.js
[ -f "$js" ] || fail "the wasm build made no $js"

# node 20 would fetch() the .wasm file by path without this.
wasm_cli() {
  node --no-experimental-fetch "$js" "$@"
}

scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
status=0

# The same run both ways at once, its standard output, standard error and exit status kept.
both() {
  local input=$1
  shift
  { "$native" "$@" <"$input" >"$scratch/native.out" 2>"$scratch/native.err"
    echo "exit $?" >>"$scratch/native.err"; } &
  { wasm_cli "$@" <"$input" >"$scratch/wasm.out" 2>"$scratch/wasm.err"
    echo "exit $?" >>"$scratch/wasm.err"; } &
  wait
}

differs() {
  local what=$1 kind=$2
  if ! diff -u "$scratch/native.$kind" "$scratch/wasm.$kind" >"$scratch/diff"; then
    echo "compare: $what: the wasm driver's $kind differs from the native one's:" >&2
    head -40 "$scratch/diff" >&2
    status=1
  fi
}

scenarios=0
for scenario in "$source_dir"/tests/scenarios/*.scn; do
  name=$(basename "$scenario" .scn)
  # The checks are the scenario runner's; the driver would refuse them as commands.
  grep -vE '^(\| |\|$|! )' "$scenario" >"$scratch/commands"
  both "$scratch/commands"
  differs "scenario $name" out
  differs "scenario $name" err
  [ -s "$scratch/native.out" ] || { echo "compare: scenario $name printed nothing" >&2; status=1; }
  scenarios=$((scenarios + 1))
done
[ "$scenarios" -gt 0 ] || fail "no scenarios found in $source_dir/tests/scenarios"

# The modes as the driver's --help names them.
modes=$("$native" --help | sed -nE 's/.*\[--mode ([a-z|]+)\].*/\1/p' | tr '|' ' ')
[ -n "$modes" ] || fail "the native driver's --help names no modes"
for mode in $modes; do
  both /dev/null --autoplay "$games" --seed 20270104 --mode "$mode"
  # The time a run took and the memory it held are the machine's, not the game's.
  for side in native wasm; do
    grep -vE '^(time|peak memory)' "$scratch/$side.out" >"$scratch/$side.kept"
    mv "$scratch/$side.kept" "$scratch/$side.out"
  done
  differs "autoplay $mode" out
  differs "autoplay $mode" err
  grep -q "^autoplay: $games games" "$scratch/native.out" ||
    { echo "compare: autoplay $mode: no table from the native driver" >&2; status=1; }
done

# The driver's own files under node: a journal kept, resumed and replayed, and --replay refusing
# what is no journal. (Not cli_data_folder.sh: under node, emscripten's flock does not keep a
# second driver out of a folder that another holds.)
printf '#!/bin/sh\nexec node --no-experimental-fetch "%s" "$@"\n' "$js" >"$scratch/wasm-cli"
chmod +x "$scratch/wasm-cli"
for script in cli_journal cli_replay_files; do
  sh "$source_dir/tests/scenarios/$script.sh" "$scratch/wasm-cli" "$source_dir/tests/scenarios" \
    >"$scratch/$script.log" 2>&1 ||
    { echo "compare: $script.sh fails with the wasm driver:" >&2; tail -20 "$scratch/$script.log" >&2; status=1; }
done

# The binding a web page calls, through ccall under node.
node --no-experimental-fetch "$source_dir/tests/wasm/binding.js" \
  "$source_dir/build/wasm/bindings/mafia-gm-core.js" || status=1

[ "$status" -eq 0 ] && echo "compare: $scenarios scenarios and $games games a mode ($modes) the same in wasm"
exit "$status"
