#!/bin/sh
# The driver resumes a game a run before it left cut off (--data), and shows the cover over its
# secret screen as the app does: the dump holds the cover's words and none of the screen's, what
# lies behind takes no press, and `click coverButton` shows the screen as it stood. Resumed once
# more, after the cover was pressed and the game played on, it comes back where it was.
# Usage: cli_cover.sh PATH-TO-mafia-gm-cli
cli=$1
root=$(mktemp -d)
trap 'rm -rf "$root"' EXIT
failed=0
fail() {
  echo "FAIL: $*"
  failed=1
}
# Whether the block of `file` from its line `from` on (a dump, to its `end`) holds `line`.
holds() {
  sed -n "/^$2\$/,/^end\$/p" "$1" | grep -qxF -- "$3"
}

setup='seed 3
click playButtonPressed
click ClassicPlayButton
type playerNumberInput 4
type mafiaNumberInput 1
type timeNumberInput 1
click StartGameClassicButton
type playerNamesList[0].playerName Ann
type playerNamesList[1].playerName Bob
type playerNamesList[2].playerName Cat
type playerNamesList[3].playerName Dee
click PlayerNamesDecided
wait 0.1'

# Bob's role on show: Ann has read hers and handed on, Bob has opened his.
printf '%s\nclick roleBottomButton\nclick roleBottomButton\nclick roleBottomButton\ndump\n' \
  "$setup" | "$cli" --data "$root/reveal" >"$root/reveal-first" 2>&1
role=$(sed -n 's/^roleText: //p' "$root/reveal-first")
[ -n "$role" ] || fail "no role on show before the cut: $(cat "$root/reveal-first")"
printf 'click resumeGameButton\nclick UnPause\ndump\nclick roleBottomButton\nclick coverButton\ndump\n' |
  "$cli" --data "$root/reveal" >"$root/reveal-second" 2>&1
holds "$root/reveal-second" GameMenu \
  'coverText: The game was stopped during the reveal. Give the phone to Bob.' ||
  fail "no cover naming Bob: $(cat "$root/reveal-second")"
sed -n '/^GameMenu$/,/^end$/p' "$root/reveal-second" | head -n 9 >"$root/covered"
! grep -q '^role' "$root/covered" || fail "the role shows under the cover: $(cat "$root/covered")"
grep -qx 'error: line 4: roleBottomButton is not shown' "$root/reveal-second" ||
  fail "the role's button took a press under the cover"
[ "$(grep -cxF -- "roleText: $role" "$root/reveal-second")" -eq 1 ] ||
  fail "the press did not show Bob's role as it stood: $(cat "$root/reveal-second")"

# Played on from there (Bob hands on to Cat), cut again and resumed: the refused press was
# never kept, and the cover names Cat.
printf 'click resumeGameButton\nclick UnPause\nclick coverButton\nclick roleBottomButton\n' |
  "$cli" --data "$root/reveal" >/dev/null 2>&1
printf 'click resumeGameButton\nclick UnPause\ndump\nclick coverButton\ndump\n' |
  "$cli" --data "$root/reveal" >"$root/reveal-third" 2>&1
holds "$root/reveal-third" GameMenu \
  'coverText: The game was stopped during the reveal. Give the phone to Cat.' ||
  fail "the second resume is not at Cat's hand-over: $(cat "$root/reveal-third")"
grep -qx 'roleText: Pass the phone to Cat.' "$root/reveal-third" ||
  fail "Cat's hand-over did not show: $(cat "$root/reveal-third")"

# The Mafia's list at night: the night's line, and the list only after the press.
printf '%s\nclick roleBottomButton\nclick roleBottomButton\nclick roleBottomButton\n' "$setup" \
  >"$root/night-commands"
printf 'click roleBottomButton\nclick roleBottomButton\nclick roleBottomButton\n' \
  >>"$root/night-commands"
printf 'click roleBottomButton\nclick roleBottomButton\nwait 7.1\npick 1\ndump\n' \
  >>"$root/night-commands"
"$cli" --data "$root/night" <"$root/night-commands" >"$root/night-first" 2>&1
grep -q '^entry 1: .* \*$' "$root/night-first" || fail "no list at night: $(cat "$root/night-first")"
printf 'click resumeGameButton\nclick UnPause\ndump\npick 2\nclick coverButton\ndump\n' |
  "$cli" --data "$root/night" >"$root/night-second" 2>&1
holds "$root/night-second" GameMenu \
  'coverText: Night: put the phone in the middle and close your eyes' ||
  fail "no night cover: $(cat "$root/night-second")"
grep -qx 'error: line 4: no player choice list is shown' "$root/night-second" ||
  fail "the list took a pick under the cover: $(cat "$root/night-second")"
[ "$(grep -c '^entry 1: .* \*$' "$root/night-second")" -eq 1 ] ||
  fail "the list did not come back as it stood: $(cat "$root/night-second")"
exit $failed
