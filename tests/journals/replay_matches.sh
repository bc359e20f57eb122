#!/bin/sh
# Replays a journal kept by an earlier build and compares what the replay prints with what
# that build's replay printed, byte for byte.
# usage: replay_matches.sh MAFIA_GM_CLI JOURNAL.mgj
set -eu
cli=$1
journal=$2
expected=${journal%.mgj}.end
out=$(mktemp)
trap 'rm -f "$out"' EXIT
printf 'state\ndump\n' | "$cli" --replay "$journal" > "$out" 2>&1
if ! cmp -s "$out" "$expected"; then
    echo "the replay of $journal no longer ends as it did:"
    diff "$expected" "$out" || true
    exit 1
fi
