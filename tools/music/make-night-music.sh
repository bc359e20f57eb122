#!/usr/bin/env bash
# Makes app/assets/music/night.ogg, the 72 s night-music loop of Mafia GM.
#
#   apt-get install -y --no-install-recommends gcc libc6-dev sox libsox-fmt-all vorbis-tools ffmpeg
#
# 1. night.c (this folder, C + libm) synthesises exactly one period of the
#    loop; it is periodic by construction (see the comment at its top).  It
#    is pitched for a phone's speaker, which plays next to nothing below
#    about 400 Hz: most of its energy lies between 200 Hz and 1 kHz.
# 2. sox plays three periods back to back through a 60 Hz high-pass, a
#    1 kHz low-pass of the fourth order (two biquads), which leaves the band
#    of the narrator's consonants, 1 to 4 kHz, nearly free (about 25 dB under
#    the loop's loudness at 1-2 kHz, more above), and a hall reverb, and
#    keeps the middle one, so the reverb tail of the end of the loop is
#    already in its start: the result is still exactly periodic.
# 3. The loop (mono, as the phone's speaker is; a mono stream is half the
#    size and its two ends decode more alike) is encoded with oggenc (fixed
#    stream serial, so re-runs give the same file) and set to TARGET_LUFS
#    integrated (BS.1770, ffmpeg ebur128), measured on the decoded file:
#    about 12 LU under the narrator's -16 LUFS, so that the music is heard
#    and the voice stays on top of it.
# 4. The decoded file is checked: length, true peak, the join from its last
#    sample to its first against the largest step and jump inside it, and,
#    when the voice lines are there, the gap between their mean loudness and
#    the music's, both as they are and through a 400 Hz high-pass (the RBJ
#    biquad, Q 0.707) that stands for the phone's speaker.
set -euo pipefail

here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
root="$(cd "$here/../.." && pwd)"
out="$root/app/assets/music/night.ogg"
outm4a="$root/app/assets/music/night.m4a"
voicedir="$root/app/assets/voice"

RATE=22050
LOOP_SECONDS=72            # must match night.c
TARGET_LUFS=-28.0          # integrated loudness of the decoded loop
LUFS_TOLERANCE=0.1
TRUE_PEAK_MAX_DB=-1.5      # of the decoded loop, dBTP
GAP_MIN=10.5               # LU under the voice lines' mean, unfiltered and
GAP_MAX=13.5               # through the 400 Hz high-pass
PHONE="highpass=f=400:poles=2"
OGG_QUALITY=3
AAC_BITRATE=24k
AAC_PAD=0.5                # seconds of wrap-around on each side of night.m4a; the web player's loop window starts here
AAC_PRIMING=1024           # samples ffmpeg's AAC encoder puts before the first one
CC="${CC:-cc}"

die() { echo "make-night-music.sh: $*" >&2; exit 1; }
for t in "$CC" sox oggenc ffmpeg awk od; do
    command -v "$t" >/dev/null 2>&1 || die "missing tool '$t' (apt-get install gcc libc6-dev sox libsox-fmt-all vorbis-tools ffmpeg)"
done
case "$(sox -h 2>&1)" in *vorbis*) ;; *) die "sox lacks Ogg Vorbis support (apt-get install libsox-fmt-all)";; esac

tmp="$(mktemp -d /tmp/nightmusic.XXXXXX)"
trap 'rm -rf "$tmp"' EXIT
mkdir -p "$(dirname "$out")"

n=$((RATE * LOOP_SECONDS))
raw=(-t f32 -r "$RATE" -c 1)

"$CC" -O2 -std=c99 -o "$tmp/night" "$here/night.c" -lm
"$tmp/night" > "$tmp/one.f32"
[ "$(stat -c %s "$tmp/one.f32")" -eq $((n * 4)) ] || die "generator wrote the wrong length"

# loudness FILE [FILTER,] -> "integrated_LUFS true_peak_dBTP" (BS.1770-4)
loudness() {
    ffmpeg -nostdin -nostats -hide_banner -i "$1" -af "${2:-}ebur128=peak=true" -f null - 2>&1 |
        awk '/Integrated loudness:/{s=1} s && $1=="I:"{i=$2} /True peak:/{t=1} t && $1=="Peak:"{p=$2}
             END{if (i == "" || p == "") exit 1; print i, p}'
}
within() { awk -v v="$1" -v lo="$2" -v hi="$3" 'BEGIN{exit !(v>=lo && v<=hi)}'; }

# three periods through the effects; any N samples taken from the middle one on
# form an exact period (the effects are linear and their tails are far shorter
# than a period)
sox -D "${raw[@]}" "$tmp/one.f32" "${raw[@]}" "$tmp/one.f32" "${raw[@]}" "$tmp/one.f32" \
    "${raw[@]}" "$tmp/three.f32" \
    highpass 60 lowpass 1000 lowpass 1000 reverb 60 50 100 100 30 -3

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

# encode GAIN_DB: the middle period at that gain to $tmp/night.ogg
encode() {
    sox -D "${raw[@]}" "$tmp/mid.f32" -b 24 -t wavpcm "$tmp/night.wav" gain "$1"
    oggenc -Q -q "$OGG_QUALITY" --serial 7200 -t "night" \
        -c "DESCRIPTION=Mafia GM night loop, ${LOOP_SECONDS} s, seamless" \
        -o "$tmp/night.ogg" "$tmp/night.wav"
}

# The loop may start anywhere in the period.  Lossy coding leaves slightly
# different errors at the two ends of the file, so if the decoded seam is not
# clean at one starting point, the next one (half a second on) is tried.
ok=""
for try in $(seq 0 15); do
    off=$((n + try * RATE / 2))
    sox -D "${raw[@]}" "$tmp/three.f32" "${raw[@]}" "$tmp/mid.f32" trim "${off}s" "${n}s"
    sox -D "${raw[@]}" "$tmp/mid.f32" -e floating-point -b 32 "$tmp/mid.wav"
    read -r lufs _ < <(loudness "$tmp/mid.wav") || die "cannot measure the loop"
    gain=$(awk -v t="$TARGET_LUFS" -v i="$lufs" 'BEGIN{printf "%.2f", t-i}')
    # the codec shifts the loudness a little: correct the gain on the decoded file
    for _ in 1 2 3 4; do
        encode "$gain"
        read -r olufs otp < <(loudness "$tmp/night.ogg") || die "cannot measure the encoded loop"
        within "$olufs" "$(awk -v t="$TARGET_LUFS" -v d="$LUFS_TOLERANCE" 'BEGIN{print t-d}')" \
                        "$(awk -v t="$TARGET_LUFS" -v d="$LUFS_TOLERANCE" 'BEGIN{print t+d}')" && break
        gain=$(awk -v g="$gain" -v t="$TARGET_LUFS" -v i="$olufs" 'BEGIN{printf "%.2f", g+t-i}')
    done
    sox "$tmp/night.ogg" -t f32 "$tmp/dec.f32"
    read -r verdict seamstep maxstep seamjump maxjump < <(seamcheck "$tmp/dec.f32")
    echo "start +$(awk -v t="$try" 'BEGIN{printf "%.1f", t/2}') s: seam step $seamstep (inside up to $maxstep), jump $seamjump (inside up to $maxjump): $verdict"
    if [ "$verdict" = ok ]; then ok=1; break; fi
done
[ -n "$ok" ] || die "no starting point gave a clean decoded seam"

read -r olufs otp < <(loudness "$tmp/night.ogg") || die "cannot measure the encoded loop"
read -r plufs _ < <(loudness "$tmp/night.ogg" "$PHONE,") || die "cannot measure the encoded loop"
frames=$(sox --i -s "$tmp/night.ogg")
[ "$frames" -eq "$n" ] || die "decoded length $frames samples, expected $n"
within "$olufs" "$(awk -v t="$TARGET_LUFS" -v d="$LUFS_TOLERANCE" 'BEGIN{print t-d}')" \
                "$(awk -v t="$TARGET_LUFS" -v d="$LUFS_TOLERANCE" 'BEGIN{print t+d}')" \
    || die "decoded loudness $olufs LUFS is not $TARGET_LUFS"
within "$otp" -100 "$TRUE_PEAK_MAX_DB" || die "decoded true peak $otp dBTP is over $TRUE_PEAK_MAX_DB dBTP"

# the gap to the narrator, as the table hears it on a good speaker and on the phone's
shopt -s nullglob
voices=("$voicedir"/*.ogg)
if [ ${#voices[@]} -gt 0 ]; then
    for v in "${voices[@]}"; do
        read -r vi _ < <(loudness "$v") || die "cannot measure $v"
        read -r vp _ < <(loudness "$v" "$PHONE,") || die "cannot measure $v"
        echo "$vi $vp"
    done > "$tmp/voices.txt"
    read -r vmean vpmean < <(awk '{a+=$1; b+=$2} END{printf "%.2f %.2f\n", a/NR, b/NR}' "$tmp/voices.txt")
    gap=$(awk -v v="$vmean" -v m="$olufs" 'BEGIN{printf "%.1f", v-m}')
    pgap=$(awk -v v="$vpmean" -v m="$plufs" 'BEGIN{printf "%.1f", v-m}')
    echo "voice lines (${#voices[@]}): mean $vmean LUFS, $vpmean LUFS through the 400 Hz high-pass"
    echo "music under the voice: $gap LU, $pgap LU through the 400 Hz high-pass"
    within "$gap" "$GAP_MIN" "$GAP_MAX" || die "the music is $gap LU under the voice lines, not $GAP_MIN..$GAP_MAX"
    within "$pgap" "$GAP_MIN" "$GAP_MAX" || die "through the 400 Hz high-pass the music is $pgap LU under the voice lines, not $GAP_MIN..$GAP_MAX"
else
    echo "warning: no voice lines in ${voicedir#"$root"/}/, the gap to them is not checked" >&2
fi

# --- night.m4a: the same period and gain, wrapped by AAC_PAD on each side
pad=$(awk -v p="$AAC_PAD" -v r="$RATE" 'BEGIN{printf "%d", p*r}')
sox -D "${raw[@]}" "$tmp/mid.f32" "${raw[@]}" "$tmp/head.f32" trim "$((n - pad))s" "${pad}s"
sox -D "${raw[@]}" "$tmp/mid.f32" "${raw[@]}" "$tmp/tail.f32" trim 0s "${pad}s"
sox -D "${raw[@]}" "$tmp/head.f32" "${raw[@]}" "$tmp/mid.f32" "${raw[@]}" "$tmp/tail.f32" \
    -e floating-point -b 32 -t wavpcm "$tmp/wrapped.wav" gain "$gain"
ffmpeg -nostdin -v error -y -i "$tmp/wrapped.wav" -c:a aac -b:a "$AAC_BITRATE" \
    -fflags +bitexact -flags:a +bitexact -map_metadata -1 -movflags +faststart "$tmp/night.m4a"
ffmpeg -nostdin -v error -y -i "$tmp/night.m4a" -f f32le -c:a pcm_f32le "$tmp/m4a.f32"
afr=$(( $(stat -c %s "$tmp/m4a.f32") / 4 ))
# the decoder here (ffmpeg) reads the edit list: the priming is gone, the
# first decoded sample is the first one encoded
sox -D "${raw[@]}" "$tmp/m4a.f32" "${raw[@]}" "$tmp/m4awin.f32" trim "${pad}s" "${n}s"
sox -D "${raw[@]}" "$tmp/m4awin.f32" -e floating-point -b 32 "$tmp/m4awin.wav"
read -r averdict aseamstep amaxstep aseamjump amaxjump < <(seamcheck "$tmp/m4awin.f32")
read -r alufs atp < <(loudness "$tmp/m4awin.wav") || die "cannot measure the decoded .m4a"
# a decoder that keeps the priming shifts the window by AAC_PRIMING samples: still one period
sox -D "${raw[@]}" "$tmp/m4a.f32" "${raw[@]}" "$tmp/m4ashift.f32" trim "$((pad - AAC_PRIMING))s" "${n}s"
read -r sverdict sseamstep _ sseamjump _ < <(seamcheck "$tmp/m4ashift.f32")
read -r wverdict wseamstep _ wseamjump _ < <(seamcheck "$tmp/m4a.f32")
echo "night.m4a decoded: $afr samples for $((n + 2 * pad)) encoded ($((afr - n - 2 * pad)) of end padding)"
echo "  loop window: seam step $aseamstep (inside up to $amaxstep), jump $aseamjump (inside up to $amaxjump): $averdict"
echo "  window shifted by the priming ($AAC_PRIMING samples): seam step $sseamstep, jump $sseamjump: $sverdict"
echo "  the whole file looped instead (the wrap-around and the padding in the loop): $(awk -v f="$afr" -v n="$n" -v r="$RATE" 'BEGIN{printf "%.3f", (f-n)/r}') s more than a period, seam step $wseamstep, jump $wseamjump: $wverdict"
[ "$averdict" = ok ] || die "the decoded .m4a's loop window has a step at its seam"
[ "$sverdict" = ok ] || die "the decoded .m4a's loop window, shifted by the priming, has a step at its seam"
within "$alufs" "$(awk -v t="$TARGET_LUFS" -v d="$LUFS_TOLERANCE" 'BEGIN{print t-d}')" \
                "$(awk -v t="$TARGET_LUFS" -v d="$LUFS_TOLERANCE" 'BEGIN{print t+d}')" \
    || die "decoded .m4a loudness $alufs LUFS is not $TARGET_LUFS"
within "$atp" -100 "$TRUE_PEAK_MAX_DB" || die "decoded .m4a true peak $atp dBTP is over $TRUE_PEAK_MAX_DB dBTP"

mv "$tmp/night.ogg" "$out"
mv "$tmp/night.m4a" "$outm4a"
echo "made ${outm4a#"$root"/}: loop window ${AAC_PAD} s + ${LOOP_SECONDS} s, ${alufs} LUFS, true peak ${atp} dBTP, $(stat -c %s "$outm4a") bytes"
echo "made ${out#"$root"/}: $(awk -v f="$frames" -v r="$RATE" 'BEGIN{printf "%.1f", f/r}') s, ${frames} samples at ${RATE} Hz mono, ${olufs} LUFS (${plufs} LUFS through the 400 Hz high-pass), true peak ${otp} dBTP, $(stat -c %s "$out") bytes"
