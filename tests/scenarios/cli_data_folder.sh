#!/bin/sh
# The driver's --data: a folder that cannot keep the app's data is refused before the game
# starts, and a data file that is no regular file neither hangs the start nor goes unsaid.
# Usage: cli_data_folder.sh PATH-TO-mafia-gm-cli
cli=$1
root=$(mktemp -d)
trap 'rm -rf "$root"' EXIT
failed=0
fail() {
  echo "FAIL: $*"
  failed=1
}

: >"$root/a-file"
for data in '' "$root/a-file" "$root/a-file/data"; do
  err=$(printf 'dump\n' | "$cli" --data "$data" 2>&1 >/dev/null)
  code=$?
  [ "$code" -eq 2 ] || fail "--data '$data' exited with $code"
  case $err in
    "error: --data '$data' cannot keep the app's data: "*) ;;
    *) fail "--data '$data' said: $err" ;;
  esac
done
err=$(printf 'dump\n' | "$cli" --data 2>&1 >/dev/null)
[ $? -eq 2 ] && [ "$err" = "error: --data takes a folder" ] || fail "--data alone said: $err"

# A FIFO where the settings are: the start goes on, says so once, and the game plays.
mkdir "$root/data"
mkfifo "$root/data/settings.txt"
out=$(printf 'dump\nclick GameUpdatesMenuClose\n' | timeout 10 "$cli" --data "$root/data" 2>"$root/err")
code=$?
[ "$code" -eq 0 ] || fail "a FIFO at settings.txt: exit $code"
[ "$(cat "$root/err")" = "warning: settings.txt in $root/data is not a regular file; it counts as absent" ] ||
  fail "a FIFO at settings.txt was said as: $(cat "$root/err")"
echo "$out" | grep -qx "MainMenu" || fail "no main menu over a FIFO at settings.txt"
[ -f "$root/data/mafia.save" ] || fail "no record was written"
# A folder another driver holds: refused with one line, and the holder's game is untouched.
mkdir "$root/held"
mkfifo "$root/held-input"
"$cli" --data "$root/held" <"$root/held-input" >"$root/held-out" 2>&1 &
holder=$!
exec 3>"$root/held-input"
# Dealt, so that the game is offered once the holder is gone.
printf 'seed 5\nclick GameUpdatesMenuClose\nclick playButtonPressed\nclick ClassicPlayButton\n' >&3
printf 'type playerNumberInput 4\ntype mafiaNumberInput 1\ntype timeNumberInput 1\n' >&3
printf 'click StartGameClassicButton\nstate\n' >&3
tries=0
until grep -q '^state:' "$root/held-out" 2>/dev/null || [ $tries -ge 100 ]; do
  sleep 0.1
  tries=$((tries + 1))
done
[ -f "$root/held/journal.mgj" ] || fail "the holding driver began no game"
before=$(cksum <"$root/held/journal.mgj")
err=$(printf 'click GameUpdatesMenuClose\nclick playButtonPressed\n' | "$cli" --data "$root/held" 2>&1 >/dev/null)
code=$?
[ "$code" -eq 2 ] || fail "a held --data exited with $code"
[ "$err" = "error: --data '$root/held' is in use by another copy of the app or the driver" ] ||
  fail "a held --data said: $err"
[ "$(cksum <"$root/held/journal.mgj")" = "$before" ] || fail "the holder's journal was touched"
exec 3>&-
wait $holder || fail "the holding driver failed: $(cat "$root/held-out")"
# Once the holder is gone the folder is free again, and its game is offered.
out=$(printf 'dump\n' | "$cli" --data "$root/held" 2>&1)
echo "$out" | grep -qx "resumeGameOffer" || fail "the holder's game was not offered after it: $out"
exit $failed
