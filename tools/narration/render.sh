#!/usr/bin/env bash
# Renders the narrator's lines (lines.tsv) to app/assets/voice/<clip>.ogg.
#
# Everything runs offline from Debian packages:
#   apt-get install -y --no-install-recommends \
#       festival festvox-us-slt-hts sox libsox-fmt-all vorbis-tools ffmpeg
#
# Per line:
#   1. festival text2wave, voice cmu_us_slt_arctic_hts, spoken at the row's rate
#      (hts_engine "-r"; lines.tsv gives it per row, since a short line or one
#      of many small words comes out faster than the rest at the same setting);
#   2. sox: mono, 70 Hz high-pass, speed 0.92 (resampling: about 1.4 semitones
#      lower and 8% slower, with slightly darker formants, free of the splicing
#      artefacts of a time-stretch), resample to 22050 Hz, trim the silence
#      at both ends, a small-room reverb, trim the reverb tail, LEAD_IN of
#      digital silence before the first word (a phone slow to open its audio
#      output then eats quiet, not the start of a word), 5 ms / 40 ms edge
#      fades;
#   3. ffmpeg: the line is set to TARGET_LUFS integrated (BS.1770, ebur128) and
#      goes through a gentle RMS compressor (2:1 above COMP_THRESHOLD_DB, soft
#      knee), which takes about 3 dB off the loudest syllables and so evens
#      out the words of a line, as a loud table needs;
#   4. make-up gain back to TARGET_LUFS, then a look-ahead peak limiter run at
#      4x the sample rate (so that it catches the peaks between samples, as a
#      true-peak meter sees them), back to 22050 Hz;
#   5. oggenc, Vorbis quality OGG_QUALITY, fixed stream serial so that
#      re-rendering gives identical files.  The decoded .ogg is measured: the
#      make-up gain is corrected until its integrated loudness is within
#      LUFS_TOLERANCE of TARGET_LUFS, and the limiter's ceiling is lowered in
#      0.5 dB steps until its true peak is at most TRUE_PEAK_MAX_DB (Vorbis
#      moves the peaks a little);
#   6. the decoded length is checked against the time the game gives the
#      line before the next one can cut it off (max_seconds below);
#   7. the same 16-bit PCM the .ogg was made from goes through ffmpeg's own
#      AAC-LC encoder at 48 kb/s (more where needed, see AAC_BITRATES) into <clip>.m4a, for the browsers that
#      play no Ogg (iOS Safari).  Never one lossy file from another.  With
#      -bitexact and no metadata the file is the same on every run.  Its
#      decoded loudness and true peak are held to the same limits as the
#      .ogg's: AAC shifts the loudness by a tenth or two of a dB, which a
#      gain of that size on the encoder's float input puts back.  The Ogg's
#      settings are not changed for it, so that the .ogg stays what it was.
#
# Usage: tools/narration/render.sh [clip ...]   (no argument: every line)
set -euo pipefail

here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
root="$(cd "$here/../.." && pwd)"
table="$here/lines.tsv"
outdir="$root/app/assets/voice"

VOICE=cmu_us_slt_arctic_hts
LEAD_IN=0.25           # seconds of silence before the first word
SPEED=0.92             # sox speed factor (<1 is lower and slower)
RATE=22050             # output sample rate
TARGET_LUFS=-16.0      # integrated loudness of every line (a phone on a loud table)
LUFS_TOLERANCE=0.1     # the decoded file must be this close to TARGET_LUFS
COMP_THRESHOLD_DB=-14  # compressor threshold on the line set to TARGET_LUFS
LIMIT_DB=-2.0          # first ceiling of the limiter, dBFS at 4x oversampling
TRUE_PEAK_MAX_DB=-1.5  # true peak of the decoded .ogg, dBTP
OGG_QUALITY=2
AAC_BITRATES=(48k 64k 96k)  # first that keeps the decoded true peak under the limit
REVERB=(reverb 20 60 40 100 5 -6)   # reverberance, HF damping, room scale, depth, pre-delay ms, wet dB
COMPRESSOR="acompressor=threshold=${COMP_THRESHOLD_DB}dB:ratio=2:knee=4:attack=5:release=150:detection=rms"
UP="aresample=$((RATE * 4)):resampler=soxr:precision=28"
DOWN="aresample=${RATE}:resampler=soxr:precision=28"

# The longest a line may last, in seconds: the time the game leaves it before
# the next line can start on the one voice channel (and cut it), less the
# quiet the table needs after it.
max_seconds() {
    case "$1" in
        acTurningNightTime) echo 5.5 ;;  # 7 s before the first role is called
        acCloseEyes)        echo 3.0 ;;  # 5 s before the next role's call; >= 2 s of quiet
        acEverybodyOpen)    echo 2.6 ;;  # 3 s before the morning's line
        acIf*OpenEyes)      echo 3.5 ;;  # an absent role's screen waits at least 4 s
        *)                  echo 6.25 ;; # waits for a press: 6 s of speech after the lead-in
    esac
}

die() { echo "render.sh: $*" >&2; exit 1; }

# --- tools ------------------------------------------------------------------
for t in text2wave festival sox soxi oggenc ffmpeg ffprobe awk; do
    command -v "$t" >/dev/null 2>&1 || die "missing tool '$t' (apt-get install festival festvox-us-slt-hts sox libsox-fmt-all vorbis-tools ffmpeg)"
done
[ -d /usr/share/festival/voices/us/${VOICE} ] || die "festival voice ${VOICE} not installed (apt-get install festvox-us-slt-hts)"
case "$(sox -h 2>&1)" in *vorbis*) ;; *) die "sox lacks Ogg Vorbis support (apt-get install libsox-fmt-all)";; esac
[ -f "$table" ] || die "no table at $table"

# --- table ------------------------------------------------------------------
head -n1 "$table" | grep -qx $'clip\tline\trate' || die "lines.tsv must start with the header 'clip<TAB>line<TAB>rate'"
# rate: the hts_engine speaking rate of the row (<1 is slower), within reason
awk -F'\t' 'NR>1 && (NF!=3 || $1 !~ /^[A-Za-z][A-Za-z0-9]*$/ || $2 == "" ||
                     $3 !~ /^[01]\.[0-9]+$/ || $3 < 0.5 || $3 > 1.2) {print "lines.tsv:" NR ": bad row"; bad=1}
            NR>1 && seen[$1]++ {print "lines.tsv:" NR ": duplicate clip " $1; bad=1}
            END {exit bad}' "$table" || die "table is malformed"

want=("$@")
selected() {
    [ ${#want[@]} -eq 0 ] && return 0
    local w; for w in "${want[@]}"; do [ "$w" = "$1" ] && return 0; done
    return 1
}

tmp="$(mktemp -d /tmp/narration.XXXXXX)"
trap 'rm -rf "$tmp"' EXIT
mkdir -p "$outdir"

# loudness FILE -> "integrated_LUFS true_peak_dBTP" (BS.1770-4; ffmpeg finds the
# true peak on the signal oversampled to 192 kHz)
loudness() {
    ffmpeg -nostdin -nostats -hide_banner -i "$1" -af ebur128=peak=true -f null - 2>&1 |
        awk '/Integrated loudness:/{s=1} s && $1=="I:"{i=$2} /True peak:/{t=1} t && $1=="Peak:"{p=$2}
             END{if (i == "" || p == "") exit 1; print i, p}'
}
# ffmpeg_af IN OUT FILTERS CODEC: one ffmpeg filter pass, byte-stable output
ffmpeg_af() {
    ffmpeg -nostdin -v error -y -i "$1" -af "$3" -c:a "$4" -bitexact "$2"
}
within() { awk -v v="$1" -v lo="$2" -v hi="$3" 'BEGIN{exit !(v>=lo && v<=hi)}'; }

echo "voice: $VOICE (festival $(festival --version | sed -n 's/.*System: \([^:]*\):.*/\1/p')), $(sox --version | sed 's/^.*: *//'), $(ffmpeg -version | sed -n '1s/ Copyright.*//p')"
printf '%-26s %5s %7s %6s %7s %7s %7s %7s %7s %6s %4s %7s\n' clip rate seconds LUFS dBTP limit bytes aacLUFS aacdBTP aacdB kb/s aacbytes

n=0
serial=1000
while IFS=$'\t' read -r clip line rate; do
    serial=$((serial + 1))
    selected "$clip" || continue
    printf '%s\n' "$line" > "$tmp/$clip.txt"

    text2wave -eval "(begin (voice_${VOICE}) (set! hts_engine_params (append hts_engine_params '((\"-r\" ${rate})))))" \
        -o "$tmp/$clip.raw.wav" "$tmp/$clip.txt" >/dev/null 2>"$tmp/$clip.log" \
        || { cat "$tmp/$clip.log" >&2; die "text2wave failed on $clip"; }

    # shape, trim, reverb; the tail of the reverb is trimmed again afterwards
    sox -R "$tmp/$clip.raw.wav" -c 1 -e floating-point -b 32 "$tmp/$clip.a.wav" \
        highpass 70 speed "$SPEED" rate -v "$RATE" gain -n -6 \
        silence 1 0.01 -48d reverse silence 1 0.01 -48d reverse \
        pad 0 0.4 "${REVERB[@]}" \
        silence 1 0.01 -60d reverse silence 1 0.01 -60d reverse
    sox -R "$tmp/$clip.a.wav" -e floating-point -b 32 "$tmp/$clip.b.wav" \
        pad "$LEAD_IN" fade t 0.005 -0 0.04

    # compress at the target level, so that every line meets the same threshold
    read -r lufs _ < <(loudness "$tmp/$clip.b.wav") || die "$clip: cannot measure loudness"
    pre=$(awk -v t="$TARGET_LUFS" -v i="$lufs" 'BEGIN{printf "%.2f", t-i}')
    ffmpeg_af "$tmp/$clip.b.wav" "$tmp/$clip.k.wav" "volume=${pre}dB,${COMPRESSOR}" pcm_f32le
    read -r lufs _ < <(loudness "$tmp/$clip.k.wav") || die "$clip: cannot measure loudness"
    gain=$(awk -v t="$TARGET_LUFS" -v i="$lufs" 'BEGIN{printf "%.2f", t-i}')

    # make-up gain and limiter, corrected on what the decoder gives back
    limit="$LIMIT_DB"
    ok=""
    for _ in $(seq 1 10); do
        ceiling=$(awk -v l="$limit" 'BEGIN{printf "%.6f", 10^(l/20)}')
        ffmpeg_af "$tmp/$clip.k.wav" "$tmp/$clip.c.wav" \
            "volume=${gain}dB,${UP},alimiter=limit=${ceiling}:attack=3:release=60:level=false:latency=true,${DOWN}" pcm_s16le
        oggenc -Q -q "$OGG_QUALITY" --serial "$serial" -t "$clip" -c "DESCRIPTION=$line" \
            -o "$tmp/$clip.ogg" "$tmp/$clip.c.wav"
        read -r olufs otp < <(loudness "$tmp/$clip.ogg") || die "$clip: cannot measure the decoded file"
        if ! within "$olufs" "$(awk -v t="$TARGET_LUFS" -v d="$LUFS_TOLERANCE" 'BEGIN{print t-d}')" \
                             "$(awk -v t="$TARGET_LUFS" -v d="$LUFS_TOLERANCE" 'BEGIN{print t+d}')"; then
            gain=$(awk -v g="$gain" -v t="$TARGET_LUFS" -v i="$olufs" 'BEGIN{printf "%.2f", g+t-i}')
        elif ! within "$otp" -100 "$TRUE_PEAK_MAX_DB"; then
            limit=$(awk -v l="$limit" 'BEGIN{printf "%.1f", l-0.5}')
        else
            ok=1; break
        fi
    done
    [ -n "$ok" ] || die "$clip: decoded file at $olufs LUFS, $otp dBTP: no setting met $TARGET_LUFS LUFS and $TRUE_PEAK_MAX_DB dBTP"

    osec=$(soxi -D "$tmp/$clip.ogg")
    cap=$(max_seconds "$clip")
    within "$osec" 0.5 "$cap" || die "$clip: length $osec s is outside 0.5..$cap s: shorten its words in lines.tsv"

    # AAC moves the loudness by a tenth or two of a dB: a gain on the encoder's
    # float input (no new rounding) puts it back, measured on the decoded file.
    # Where the coding noise lifts the true peak over the limit, the next
    # bitrate up is tried: more bits, smaller overshoot, the same PCM.
    aok=""
    for abr in "${AAC_BITRATES[@]}"; do
        again=0.00
        for _ in 1 2 3 4; do
            ffmpeg -nostdin -v error -y -i "$tmp/$clip.c.wav" -af "volume=${again}dB" -c:a aac -b:a "$abr" \
                -fflags +bitexact -flags:a +bitexact -map_metadata -1 -movflags +faststart "$tmp/$clip.m4a"
            read -r alufs atp < <(loudness "$tmp/$clip.m4a") || die "$clip: cannot measure the decoded .m4a"
            within "$alufs" "$(awk -v t="$TARGET_LUFS" -v d="$LUFS_TOLERANCE" 'BEGIN{print t-d}')" \
                            "$(awk -v t="$TARGET_LUFS" -v d="$LUFS_TOLERANCE" 'BEGIN{print t+d}')" && break
            again=$(awk -v g="$again" -v t="$TARGET_LUFS" -v i="$alufs" 'BEGIN{printf "%.2f", g+t-i}')
        done
        within "$alufs" "$(awk -v t="$TARGET_LUFS" -v d="$LUFS_TOLERANCE" 'BEGIN{print t-d}')" \
                        "$(awk -v t="$TARGET_LUFS" -v d="$LUFS_TOLERANCE" 'BEGIN{print t+d}')" \
            || die "$clip: decoded .m4a at $alufs LUFS, not within $LUFS_TOLERANCE of $TARGET_LUFS"
        if within "$atp" -100 "$TRUE_PEAK_MAX_DB"; then aok=1; break; fi
    done
    [ -n "$aok" ] || die "$clip: decoded .m4a true peak $atp dBTP is over $TRUE_PEAK_MAX_DB dBTP at every bitrate"
    asec=$(ffprobe -v error -show_entries format=duration -of csv=p=0 "$tmp/$clip.m4a")
    within "$asec" 0.5 "$cap" || die "$clip: .m4a length $asec s is outside 0.5..$cap s"

    out="$outdir/$clip.ogg"
    mv "$tmp/$clip.ogg" "$out"
    mv "$tmp/$clip.m4a" "$outdir/$clip.m4a"
    printf '%-26s %5s %7.2f %6s %7s %7s %7s %7s %7s %6s %4s %7s\n' "$clip" "$rate" "$osec" "$olufs" "$otp" "$limit" "$(stat -c %s "$out")" \
        "$alufs" "$atp" "$again" "$abr" "$(stat -c %s "$outdir/$clip.m4a")"
    n=$((n + 1))
done < <(tail -n +2 "$table")

[ "$n" -gt 0 ] || die "nothing rendered (unknown clip name?)"
echo "rendered $n line(s) to ${outdir#"$root"/}/"
# files in the folder that the table does not name
for f in "$outdir"/*.ogg "$outdir"/*.m4a; do
    c="$(basename "$f")"; c="${c%.*}"
    awk -F'\t' -v c="$c" 'NR>1 && $1==c {found=1} END{exit !found}' "$table" || echo "warning: $(basename "$f") is not in lines.tsv" >&2
done
