#!/usr/bin/env bash
# Makes app/assets/music/night.ogg, the 72 s night-music loop of Mafia GM.
#
#   apt-get install -y --no-install-recommends gcc libc6-dev sox libsox-fmt-all vorbis-tools
#
# 1. night.c (this folder, C + libm) synthesises exactly one period of the
#    loop; it is periodic by construction (see the comment at its top).
# 2. sox plays three periods back to back through a low-pass and a reverb
#    and keeps the middle one, so the reverb tail of the end of the loop is
#    already in its start: the result is still exactly periodic.
# 3. The loop is mixed to mono (the phone's speaker is mono; a mono stream is
#    half the size and its two ends decode more alike), its level set to an
#    RMS of TARGET_RMS_DB (well under the voice lines' -20 dBFS) with the peak
#    at or below PEAK_MAX_DB, and it is encoded with oggenc (fixed stream
#    serial, so re-runs give the same file).
# 4. The decoded file is checked: length, peak, and the join from its last
#    sample to its first against the largest step and jump inside it.
set -euo pipefail

here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
root="$(cd "$here/../.." && pwd)"
out="$root/app/assets/music/night.ogg"

RATE=22050
LOOP_SECONDS=72            # must match night.c
TARGET_RMS_DB=-30.0
PEAK_MAX_DB=-4.0           # before encoding; the decoded file must stay <= -3 dBFS
PEAK_LIMIT_DB=-3.0
OGG_QUALITY=3
CC="${CC:-cc}"

die() { echo "make-night-music.sh: $*" >&2; exit 1; }
for t in "$CC" sox oggenc awk; do
    command -v "$t" >/dev/null 2>&1 || die "missing tool '$t' (apt-get install gcc libc6-dev sox libsox-fmt-all vorbis-tools)"
done
case "$(sox -h 2>&1)" in *vorbis*) ;; *) die "sox lacks Ogg Vorbis support (apt-get install libsox-fmt-all)";; esac

tmp="$(mktemp -d /tmp/nightmusic.XXXXXX)"
trap 'rm -rf "$tmp"' EXIT
mkdir -p "$(dirname "$out")"

n=$((RATE * LOOP_SECONDS))
raw=(-t f32 -r "$RATE" -c 2)

"$CC" -O2 -std=c99 -o "$tmp/night" "$here/night.c" -lm
"$tmp/night" > "$tmp/one.f32"
[ "$(stat -c %s "$tmp/one.f32")" -eq $((n * 2 * 4)) ] || die "generator wrote the wrong length"

stats() { sox "$@" -n stats 2>&1 | awk '/^Pk lev dB/{p=$4} /^RMS lev dB/{r=$4} /^Length s/{l=$3} END{print p, r, l}'; }

# three periods through the effects; any N samples taken from the middle one on
# form an exact period (the effects are linear and their tails are far shorter
# than a period)
sox -D "${raw[@]}" "$tmp/one.f32" "${raw[@]}" "$tmp/one.f32" "${raw[@]}" "$tmp/one.f32" \
    "${raw[@]}" "$tmp/three.f32" \
    gain -6 highpass 28 lowpass 1600 reverb 70 60 100 100 30 -2

# seam check of a decoded loop (mono f32): across the join end -> start, the
# step x[0] - x[N-1] and the jump off a straight continuation
# x[0] - (2 x[N-1] - x[N-2]) must be no larger than the largest ones anywhere
# inside the loop; prints "ok|bad step maxstep jump maxjump"
seamcheck() {
    od -An -v -t f4 -w4 "$1" | awk '
        function abs(v) { return v < 0 ? -v : v }
        NR==1 { a=$1 }
        NR>1  { d=abs($1-p); if (d>ms) ms=d }
        NR>2  { d=abs($1-2*p+q); if (d>mj) mj=d }
              { q=p; p=$1 }
        END   { s=abs(a-p); j=abs(a-2*p+q)
                printf "%s %.6f %.6f %.6f %.6f\n", (s<=ms && j<=mj) ? "ok" : "bad", s, ms, j, mj }'
}

# The loop may start anywhere in the period.  Lossy coding leaves slightly
# different errors at the two ends of the file, so if the decoded seam is not
# clean at one starting point, the next one (half a second on) is tried.
ok=""
for try in $(seq 0 15); do
    off=$((n + try * RATE / 2))
    sox -D "${raw[@]}" "$tmp/three.f32" -t f32 -c 1 "$tmp/mid.f32" remix 1,2 trim "${off}s" "${n}s"
    read -r pk rms _ < <(stats -t f32 -r "$RATE" -c 1 "$tmp/mid.f32")
    gain=$(awk -v t="$TARGET_RMS_DB" -v r="$rms" -v p="$pk" -v m="$PEAK_MAX_DB" \
        'BEGIN{g=t-r; if (p+g>m) g=m-p; printf "%.2f", g}')
    sox -D -t f32 -r "$RATE" -c 1 "$tmp/mid.f32" -b 24 -t wavpcm "$tmp/night.wav" gain "$gain"
    oggenc -Q -q "$OGG_QUALITY" --serial 7200 -t "night" \
        -c "DESCRIPTION=Mafia GM night loop, ${LOOP_SECONDS} s, seamless" \
        -o "$tmp/night.ogg" "$tmp/night.wav"
    sox "$tmp/night.ogg" -t f32 "$tmp/dec.f32"
    read -r verdict seamstep maxstep seamjump maxjump < <(seamcheck "$tmp/dec.f32")
    echo "start +$(awk -v t="$try" 'BEGIN{printf "%.1f", t/2}') s: seam step $seamstep (inside up to $maxstep), jump $seamjump (inside up to $maxjump): $verdict"
    if [ "$verdict" = ok ]; then ok=1; break; fi
done
[ -n "$ok" ] || die "no starting point gave a clean decoded seam"

read -r opk orms osec < <(stats "$tmp/night.ogg")
frames=$(sox --i -s "$tmp/night.ogg")
[ "$frames" -eq "$n" ] || die "decoded length $frames samples, expected $n"
awk -v p="$opk" -v m="$PEAK_LIMIT_DB" 'BEGIN{exit !(p<=m)}' || die "decoded peak $opk dB is over $PEAK_LIMIT_DB dB"

mv "$tmp/night.ogg" "$out"
echo "made ${out#"$root"/}: ${osec} s, ${frames} samples at ${RATE} Hz mono, peak ${opk} dBFS, RMS ${orms} dBFS, $(stat -c %s "$out") bytes"

