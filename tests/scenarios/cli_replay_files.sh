#!/bin/sh
# The driver's --replay looks at the file it is given before reading a byte: a device that
# never ends, a FIFO no one writes to and a sparse file of 20 GB are each refused at once, in
# one error line and a few MB, never read whole or waited on.
# Usage: cli_replay_files.sh PATH-TO-mafia-gm-cli
cli=$1
root=$(mktemp -d)
trap 'rm -rf "$root"' EXIT
failed=0
fail() {
  echo "FAIL: $*"
  failed=1
}

mkfifo "$root/fifo"
truncate -s 20G "$root/sparse"
ln -s /dev/zero "$root/link-to-zero"
# Enough for the driver under the sanitizers; reading a file whole took gigabytes in seconds.
limit_kb=65536
for file in /dev/zero "$root/fifo" "$root/sparse" "$root/link-to-zero"; do
  case $file in
    */sparse) why="is larger than 8388608 bytes" ;;
    *) why="is not a regular file" ;;
  esac
  start=$(date +%s%N)
  # A short leash: the old reader grew by a gigabyte a second on /dev/zero.
  if [ -x /usr/bin/time ]; then
    timeout 2 /usr/bin/time -f '%M' -o "$root/peak" "$cli" --replay "$file" </dev/null \
      >"$root/out" 2>"$root/err"
  else
    timeout 2 "$cli" --replay "$file" </dev/null >"$root/out" 2>"$root/err"
  fi
  code=$?
  ms=$((($(date +%s%N) - start) / 1000000))
  # GNU time adds a line of its own when the command fails.
  grep -v '^Command exited with non-zero status' "$root/err" >"$root/said"
  [ "$code" -eq 2 ] || fail "--replay $file exited with $code after $ms ms"
  [ "$ms" -lt 1000 ] || fail "--replay $file took $ms ms"
  [ "$(cat "$root/said")" = "error: --replay '$file' $why" ] ||
    fail "--replay $file said: $(head -c 300 "$root/said")"
  [ ! -s "$root/out" ] || fail "--replay $file printed: $(head -c 300 "$root/out")"
  if [ -s "$root/peak" ]; then
    peak=$(tail -n 1 "$root/peak")
    [ "$peak" -lt "$limit_kb" ] || fail "--replay $file took $peak KB"
    echo "--replay $file: exit $code in $ms ms, peak $peak KB"
  fi
  rm -f "$root/peak"
done

# A journal a driver kept, and after it a tick record with a right checksum 4.3 billion ticks
# on: replayed up to that record at once, with a warning, not ticked for minutes. Its records:
# Play, what the set-ups were filled in with, the mode chosen and two tick records.
printf 'seed 1\nclick playButtonPressed\nclick ClassicPlayButton\nwait 2\n' |
  "$cli" --data "$root/data" >/dev/null 2>&1
[ -s "$root/data/journal.mgj" ] || fail "the driver kept no journal"
printf '\005\000\000\000\022\255\005\300\007\377\377\377\377' >>"$root/data/journal.mgj"
start=$(date +%s%N)
timeout 10 "$cli" --replay "$root/data/journal.mgj" </dev/null >"$root/out" 2>"$root/err"
code=$?
ms=$((($(date +%s%N) - start) / 1000000))
[ "$code" -eq 0 ] || fail "the journal with a record far on: exit $code after $ms ms"
[ "$ms" -lt 1000 ] || fail "the journal with a record far on took $ms ms"
grep -qx 'replayed: 5 records over 120 ticks' "$root/out" ||
  fail "the journal with a record far on: $(grep replayed "$root/out")"
[ "$(cat "$root/err")" = "warning: --replay '$root/data/journal.mgj' ends in a torn or damaged record; it is replayed up to there" ] ||
  fail "the journal with a record far on said: $(head -c 300 "$root/err")"

# A link named on the command line is followed to the journal it names.
ln -s "$root/data/journal.mgj" "$root/link.mgj"
"$cli" --replay "$root/link.mgj" </dev/null >"$root/out" 2>/dev/null
grep -qx 'replayed: 5 records over 120 ticks' "$root/out" ||
  fail "a link to a journal: $(head -c 300 "$root/out")"

# Nothing there: said so, and nothing runs.
err=$("$cli" --replay "$root/none.mgj" 2>&1 </dev/null)
[ $? -eq 2 ] && [ "$err" = "error: --replay '$root/none.mgj' does not exist" ] ||
  fail "a missing journal was said as: $err"
exit $failed
