#!/usr/bin/env bash
# Renders the narrator's lines (lines.tsv) to app/assets/voice/<clip>.ogg.
#
# Everything runs offline from Debian packages:
#   apt-get install -y --no-install-recommends \
#       festival festvox-us-slt-hts sox libsox-fmt-all vorbis-tools
#
# Per line:
#   1. festival text2wave, voice cmu_us_slt_arctic_hts, spoken at 0.95 of its
#      normal rate (hts_engine "-r");
#   2. sox: mono, 70 Hz high-pass, speed 0.92 (resampling: about 1.4 semitones
#      lower and 8% slower, with slightly darker formants, free of the splicing
#      artefacts of a time-stretch), resample to 22050 Hz, trim the silence
#      at both ends, a small-room reverb, trim the reverb tail, 5 ms / 40 ms
#      edge fades;
#   3. RMS loudness set to TARGET_RMS_DB, with the peak kept at or below
#      PEAK_MAX_DB (a line whose peak would go over is turned down instead);
#   4. oggenc, Vorbis quality OGG_QUALITY, fixed stream serial so that
#      re-rendering gives identical files; the decoded peak is checked and
#      the line re-encoded quieter if the codec pushed it over -1 dBFS.
#
# Usage: tools/narration/render.sh [clip ...]   (no argument: every line)
set -euo pipefail

here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
root="$(cd "$here/../.." && pwd)"
table="$here/lines.tsv"
outdir="$root/app/assets/voice"

VOICE=cmu_us_slt_arctic_hts
HTS_RATE=0.95          # hts_engine speaking rate (<1 is slower)
SPEED=0.92             # sox speed factor (<1 is lower and slower)
RATE=22050             # output sample rate
TARGET_RMS_DB=-20.0    # whole-file RMS of every line, dBFS
PEAK_MAX_DB=-1.5       # peak ceiling before encoding, dBFS
PEAK_LIMIT_DB=-1.0     # hard ceiling of the decoded .ogg, dBFS
OGG_QUALITY=2
REVERB=(reverb 20 60 40 100 5 -6)   # reverberance, HF damping, room scale, depth, pre-delay ms, wet dB

die() { echo "render.sh: $*" >&2; exit 1; }

# --- tools ------------------------------------------------------------------
for t in text2wave festival sox soxi oggenc awk; do
    command -v "$t" >/dev/null 2>&1 || die "missing tool '$t' (apt-get install festival festvox-us-slt-hts sox libsox-fmt-all vorbis-tools)"
done
[ -d /usr/share/festival/voices/us/${VOICE} ] || die "festival voice ${VOICE} not installed (apt-get install festvox-us-slt-hts)"
case "$(sox -h 2>&1)" in *vorbis*) ;; *) die "sox lacks Ogg Vorbis support (apt-get install libsox-fmt-all)";; esac
[ -f "$table" ] || die "no table at $table"

# --- table ------------------------------------------------------------------
head -n1 "$table" | grep -qx $'clip\tline' || die "lines.tsv must start with the header 'clip<TAB>line'"
awk -F'\t' 'NR>1 && (NF!=2 || $1 !~ /^[A-Za-z][A-Za-z0-9]*$/ || $2 == "") {print "lines.tsv:" NR ": bad row"; bad=1}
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

# stats FILE -> "peak_dB rms_dB seconds"
stats() {
    sox "$1" -n stats 2>&1 | awk '/^Pk lev dB/{p=$4} /^RMS lev dB/{r=$4} /^Length s/{l=$3} END{print p, r, l}'
}

echo "voice: $VOICE (festival $(festival --version | sed -n 's/.*System: \([^:]*\):.*/\1/p')), $(sox --version | sed 's/^.*: *//')"
printf '%-26s %7s %8s %8s %7s\n' clip seconds peak_dB rms_dB bytes

n=0
serial=1000
while IFS=$'\t' read -r clip line; do
    serial=$((serial + 1))
    selected "$clip" || continue
    printf '%s\n' "$line" > "$tmp/$clip.txt"

    text2wave -eval "(begin (voice_${VOICE}) (set! hts_engine_params (append hts_engine_params '((\"-r\" ${HTS_RATE})))))" \
        -o "$tmp/$clip.raw.wav" "$tmp/$clip.txt" >/dev/null 2>"$tmp/$clip.log" \
        || { cat "$tmp/$clip.log" >&2; die "text2wave failed on $clip"; }

    # shape, trim, reverb; the tail of the reverb is trimmed again afterwards
    sox -R "$tmp/$clip.raw.wav" -c 1 "$tmp/$clip.a.wav" \
        highpass 70 speed "$SPEED" rate -v "$RATE" gain -n -6 \
        silence 1 0.01 -48d reverse silence 1 0.01 -48d reverse \
        pad 0 0.4 "${REVERB[@]}" \
        silence 1 0.01 -60d reverse silence 1 0.01 -60d reverse
    sox -R "$tmp/$clip.a.wav" "$tmp/$clip.b.wav" fade t 0.005 -0 0.04

    read -r pk rms _ < <(stats "$tmp/$clip.b.wav")
    gain=$(awk -v t="$TARGET_RMS_DB" -v r="$rms" -v p="$pk" -v m="$PEAK_MAX_DB" \
        'BEGIN{g=t-r; if (p+g>m) g=m-p; printf "%.2f", g}')

    out="$outdir/$clip.ogg"
    for _ in 1 2 3 4 5; do
        sox -R "$tmp/$clip.b.wav" -b 16 "$tmp/$clip.c.wav" gain "$gain"
        oggenc -Q -q "$OGG_QUALITY" --serial "$serial" -t "$clip" -c "DESCRIPTION=$line" \
            -o "$tmp/$clip.ogg" "$tmp/$clip.c.wav"
        read -r opk orms osec < <(stats "$tmp/$clip.ogg")
        awk -v p="$opk" -v m="$PEAK_LIMIT_DB" 'BEGIN{exit !(p<=m)}' && break
        gain=$(awk -v g="$gain" 'BEGIN{printf "%.2f", g-0.5}')
    done
    awk -v p="$opk" -v m="$PEAK_LIMIT_DB" 'BEGIN{exit !(p<=m)}' || die "$clip: decoded peak $opk dB over $PEAK_LIMIT_DB"
    awk -v s="$osec" 'BEGIN{exit !(s>=0.5 && s<=8)}' || die "$clip: length $osec s is outside 0.5..8 s"
    mv "$tmp/$clip.ogg" "$out"
    printf '%-26s %7.2f %8s %8s %7s\n' "$clip" "$osec" "$opk" "$orms" "$(stat -c %s "$out")"
    n=$((n + 1))
done < <(tail -n +2 "$table")

[ "$n" -gt 0 ] || die "nothing rendered (unknown clip name?)"
echo "rendered $n line(s) to ${outdir#"$root"/}/"
# files in the folder that the table does not name
for f in "$outdir"/*.ogg; do
    c="$(basename "$f" .ogg)"
    awk -F'\t' -v c="$c" 'NR>1 && $1==c {found=1} END{exit !found}' "$table" || echo "warning: $c.ogg is not in lines.tsv" >&2
done
