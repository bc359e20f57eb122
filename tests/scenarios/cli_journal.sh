#!/bin/sh
# The driver's journal: a driver killed mid-game on a --data folder resumes in the next run,
# paused where it was, while one left on the menus before its deal is put aside quietly; and
# --replay plays a finished game's journal as it was played.
# Usage: cli_journal.sh PATH-TO-mafia-gm-cli SCENARIO-DIR
cli=$1
scenarios=$2
root=$(mktemp -d)
pid=
trap '[ -n "$pid" ] && kill -9 "$pid" 2>/dev/null; rm -rf "$root"' EXIT
failed=0
fail() {
  echo "FAIL: $*"
  failed=1
}
# A scenario's commands without its checks and comments.
commands() {
  grep -v '^[|!#]' "$1"
}

# Killed while the Mafia choose, the list on show and an entry picked. Its input stays open, so
# that the driver is still running, waiting for more, when it is killed.
mkfifo "$root/input"
"$cli" --data "$root/data" <"$root/input" >"$root/first" 2>&1 &
pid=$!
exec 3>"$root/input"
{
  printf 'seed 1\nclick playButtonPressed\nclick ClassicPlayButton\n'
  printf 'type playerNumberInput 4\ntype mafiaNumberInput 2\ntype timeNumberInput 1\n'
  printf 'click StartGameClassicButton\ntype playerNamesList[0].playerName Ann\n'
  printf 'click PlayerNamesDecided\nwait 0.1\n'
  for i in 1 2 3 4 5 6 7 8; do printf 'click roleBottomButton\n'; done
  printf 'wait 7.1\npick 2\nwait 0.5\nstate\ndump\n'
} >&3
tries=0
until grep -qx end "$root/first" 2>/dev/null; do
  tries=$((tries + 1))
  [ "$tries" -lt 200 ] || break
  sleep 0.05
done
kill -9 "$pid"
wait "$pid" 2>/dev/null
pid=
exec 3>&-
[ -f "$root/data/journal.mgj" ] || fail "the killed driver left no journal"
sed -n '/^state:/,/^end$/p' "$root/first" >"$root/before"

printf 'dump\n' | "$cli" --data "$root/data" >"$root/offer" 2>&1
grep -qx resumeGameButton "$root/offer" || fail "no offer to resume: $(cat "$root/offer")"
printf 'click resumeGameButton\ndump\nclick UnPause\nclick coverButton\nstate\ndump\n' |
  "$cli" --data "$root/data" >"$root/second" 2>&1
code=$?
[ "$code" -eq 0 ] || fail "the resume exited with $code: $(cat "$root/second")"
grep -qx UnPause "$root/second" || fail "the game did not open paused"
sed -n '/^state:/,/^end$/p' "$root/second" >"$root/after"
grep -q 'entry 2: .* \*$' "$root/after" || fail "the pick was not replayed: $(cat "$root/after")"
cmp -s "$root/before" "$root/after" ||
  fail "resumed elsewhere: $(diff "$root/before" "$root/after")"

# Left on a set-up with a field typed, before any deal: the next run offers nothing, says
# nothing, and the journal is put aside as the last game.
printf 'click playButtonPressed\nclick ClassicPlayButton\ntype playerNumberInput 5\n' |
  "$cli" --data "$root/menus" >/dev/null 2>&1
[ -f "$root/menus/journal.mgj" ] || fail "the set-up left no journal to put aside"
cp "$root/menus/journal.mgj" "$root/menus-journal"
printf 'dump\n' | "$cli" --data "$root/menus" >"$root/menus-offer" 2>&1
! grep -qx resumeGameButton "$root/menus-offer" || fail "a game never dealt was offered"
! grep -qx popUpMenu "$root/menus-offer" || fail "a game never dealt was spoken of"
[ ! -e "$root/menus/journal.mgj" ] || fail "the journal of the menus was left open"
cmp -s "$root/menus/last-game.mgj" "$root/menus-journal" ||
  fail "the journal of the menus was not put aside as the last game"

# A whole game on a folder, then its journal replayed alone: the same narration in order.
commands "$scenarios/game_mafia_win.scn" | "$cli" --data "$root/whole" >"$root/played" 2>&1
[ -f "$root/whole/last-game.mgj" ] || fail "the finished game was not put aside"
[ ! -e "$root/whole/journal.mgj" ] || fail "the finished game was left open"
"$cli" --replay "$root/whole/last-game.mgj" </dev/null >"$root/replayed" 2>&1
code=$?
[ "$code" -eq 0 ] || fail "--replay exited with $code: $(cat "$root/replayed")"
grep '^play: ' "$root/played" >"$root/played-lines"
grep '^play: ' "$root/replayed" >"$root/replayed-lines"
grep -qx 'play: acWinMafia' "$root/replayed-lines" || fail "the replay did not reach the win"
cmp -s "$root/played-lines" "$root/replayed-lines" ||
  fail "the replay narrated otherwise: $(diff "$root/played-lines" "$root/replayed-lines")"
grep -q '^replayed: [0-9]* records over [0-9]* ticks$' "$root/replayed" ||
  fail "no word of what was replayed"

# A journal that is none is refused before anything runs.
printf 'not a journal' >"$root/bad.mgj"
err=$("$cli" --replay "$root/bad.mgj" 2>&1 </dev/null)
[ $? -eq 2 ] && [ "$err" = "error: --replay '$root/bad.mgj' is not a journal of this app" ] ||
  fail "a bad journal was said as: $err"
exit $failed
