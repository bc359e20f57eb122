#!/usr/bin/env bash
# The driver reads and writes in blocks: a scenario given as a file, or through a pipe in
# pieces of a few bytes, prints the same; and a program that writes one command and waits for
# its answer gets it, however the command arrives.
# Usage: cli_block_io.sh PATH-TO-mafia-gm-cli SCENARIO-DIR
cli=$1
scenarios=$2
root=$(mktemp -d)
pid=
trap '[ -n "$pid" ] && kill "$pid" 2>/dev/null; rm -rf "$root"' EXIT
failed=0
fail() {
  echo "FAIL: $*"
  failed=1
}

for scenario in "$scenarios"/*.scn; do
  name=$(basename "$scenario" .scn)
  grep -v '^[|!]' "$scenario" >"$root/$name.in"
  "$cli" <"$root/$name.in" >"$root/file.out" 2>"$root/file.err"
  file_code=$?
  dd if="$root/$name.in" bs=7 status=none | "$cli" >"$root/pipe.out" 2>"$root/pipe.err"
  pipe_code=$?
  cmp -s "$root/file.out" "$root/pipe.out" || fail "$name: its output differs when piped in pieces"
  cmp -s "$root/file.err" "$root/pipe.err" || fail "$name: its errors differ when piped in pieces"
  [ "$file_code" -eq "$pipe_code" ] || fail "$name: exit $file_code from a file, $pipe_code piped"
  grep -qx end "$root/file.out" || grep -q '^play: ' "$root/file.out" ||
    fail "$name: printed nothing a scenario prints"
done

# A program talking to the driver: each answer must come without closing the input.
coproc CLI { "$cli" 2>&1; }
pid=$CLI_PID
# Reads the driver's lines until one is $1; fails after five seconds without it.
answer() {
  local line
  while IFS= read -r -t 5 line <&"${CLI[0]}"; do
    [ "$line" = "$1" ] && return 0
  done
  fail "no '$1' came within five seconds of asking"
  return 1
}
printf 'click playButtonPressed\nclick ClassicPlayButton\ntype playerNumberInput 6\ndump\n' >&"${CLI[1]}"
answer 'playerNumberInput: 6' && answer end
# A command that arrives in two writes is answered once it is whole.
printf 'type mafiaNumberInput 2\ndu' >&"${CLI[1]}"
sleep 0.2
printf 'mp\n' >&"${CLI[1]}"
answer 'mafiaNumberInput: 2' && answer end
printf 'click noSuchButton\n' >&"${CLI[1]}"
answer "error: line 7: no object named 'noSuchButton'"
printf 'seed 4\ntype timeNumberInput 3\nclick StartGameClassicButton\nclick PlayerNamesDecided\nwait 0.1\nstate\n' >&"${CLI[1]}"
answer 'state: RoleState id=-1 round=0'
eval "exec ${CLI[1]}>&-"
wait "$pid"
code=$?
pid=
[ "$code" -eq 1 ] || fail "the refused command should make the run exit with 1, not $code"

exit $failed
