#!/usr/bin/env python3
"""Measures the narrator's clips: the quiet before the first word, the pace, and what an
offline recogniser hears in each line.

One row per clip: lead-in (ms before the level first rises above THRESHOLD_DB), length of the
file (s), spoken length (s, from that first rise to the last fall under THRESHOLD_DB), words,
words a minute and syllables a second (CMU dictionary) over the spoken length, and the word error rate of pocketsphinx (US English
model) against the line's text in lines.tsv. The totals: the median pace, and the word error
rate over every word of every line.

    tools/narration/measure.py [--table lines.tsv] [--drop SECONDS] [DIR_OR_OGG ...]

With no file, it measures app/assets/voice/. --drop cuts that much off the start of each file
first, as a phone that is slow to open its audio output does.

Needs sox and pocketsphinx, pocketsphinx-en-us (Debian); the standard library only.
"""

import argparse
import array
import math
import os
import re
import statistics
import subprocess
import sys
import tempfile

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.dirname(os.path.dirname(HERE))
MODEL = "/usr/share/pocketsphinx/model/en-us"

THRESHOLD_DB = -48.0
WINDOW_S = 0.010  # the level is the RMS of 10 ms windows, so one click is not a word
RATE = 16000  # what the recogniser's model was trained on


def read_table(path):
    lines = {}
    with open(path, encoding="utf-8") as f:
        header = f.readline().rstrip("\n").split("\t")
        if header[:2] != ["clip", "line"]:
            sys.exit(f"{path}: the header must start with clip<TAB>line")
        for row in f:
            cells = row.rstrip("\n").split("\t")
            if len(cells) >= 2:
                lines[cells[0]] = cells[1]
    return lines


def words_of(text):
    return re.findall(r"[a-z']+", text.lower())


VOWELS = {"AA", "AE", "AH", "AO", "AW", "AY", "EH", "ER", "EY", "IH", "IY", "OW", "OY", "UH", "UW"}


def syllable_counts():
    """Syllables of each word of the recogniser's dictionary: one per vowel of its first
    pronunciation."""
    counts = {}
    with open(os.path.join(MODEL, "cmudict-en-us.dict"), encoding="utf-8") as f:
        for row in f:
            word, *phones = row.split()
            if "(" in word or word in counts:
                continue
            counts[word] = sum(p in VOWELS for p in phones)
    return counts


def decode(ogg, out_wav, drop):
    """The clip as 16 kHz 16-bit mono, less `drop` seconds at its start."""
    effects = ["rate", "-v", str(RATE)]
    if drop > 0:
        effects = ["trim", f"{drop}"] + effects
    # -D: sox would otherwise dither the 16-bit output with fresh noise each run, and the
    # recogniser hears the difference
    subprocess.run(["sox", "-D", ogg, "-b", "16", "-c", "1", "-e", "signed-integer", out_wav] + effects,
                   check=True, stderr=subprocess.DEVNULL)


def samples_of(wav):
    raw = subprocess.run(["sox", wav, "-t", "raw", "-b", "16", "-e", "signed-integer", "-"],
                         check=True, capture_output=True).stdout
    pcm = array.array("h")
    pcm.frombytes(raw)
    if sys.byteorder != "little":
        pcm.byteswap()
    return pcm


def spoken_span(pcm):
    """(first, last) sample of the windows louder than THRESHOLD_DB, or None in silence."""
    n = max(1, int(RATE * WINDOW_S))
    floor = (10 ** (THRESHOLD_DB / 20) * 32768) ** 2
    loud = []
    for start in range(0, len(pcm), n):
        w = pcm[start:start + n]
        if sum(s * s for s in w) / len(w) > floor:
            loud.append(start)
    if not loud:
        return None
    return loud[0], min(len(pcm), loud[-1] + n)


def recognise(wav):
    out = subprocess.run(
        ["pocketsphinx_continuous", "-infile", wav, "-hmm", os.path.join(MODEL, "en-us"),
         "-lm", os.path.join(MODEL, "en-us.lm.bin"), "-dict",
         os.path.join(MODEL, "cmudict-en-us.dict"), "-logfn", os.devnull],
        check=True, capture_output=True, text=True).stdout
    return " ".join(out.split())


def edit_distance(ref, hyp):
    row = list(range(len(hyp) + 1))
    for i, r in enumerate(ref, 1):
        prev, row[0] = row[0], i
        for j, h in enumerate(hyp, 1):
            prev, row[j] = row[j], min(row[j] + 1, row[j - 1] + 1, prev + (r != h))
    return row[-1]


def main():
    ap = argparse.ArgumentParser(description=__doc__.split("\n\n")[0])
    ap.add_argument("--table", default=os.path.join(HERE, "lines.tsv"))
    ap.add_argument("--drop", type=float, default=0.0, help="seconds cut off each file's start")
    ap.add_argument("--heard", action="store_true", help="also print what the recogniser heard")
    ap.add_argument("paths", nargs="*")
    args = ap.parse_args()

    table = read_table(args.table)
    syllables = syllable_counts()
    paths = args.paths or [os.path.join(ROOT, "app", "assets", "voice")]
    files = []
    for p in paths:
        if os.path.isdir(p):
            files += sorted(os.path.join(p, f) for f in os.listdir(p) if f.endswith(".ogg"))
        else:
            files.append(p)
    if not files:
        sys.exit("measure.py: no .ogg file to measure")

    print(f"recogniser: pocketsphinx_continuous, model {MODEL}; quiet under {THRESHOLD_DB:g} dB"
          f"{f'; first {args.drop:g} s of each file dropped' if args.drop else ''}")
    print(f"{'clip':<26} {'lead ms':>7} {'file s':>6} {'spoken':>6} {'words':>5} {'wpm':>5} "
          f"{'syl/s':>5} {'WER %':>6}")
    paces, sylrates, leads, errors, total_words, missing = [], [], [], 0, 0, []
    with tempfile.TemporaryDirectory(prefix="measure.") as tmp:
        for ogg in files:
            clip = os.path.basename(ogg)[:-len(".ogg")]
            if clip not in table:
                missing.append(clip)
                continue
            wav = os.path.join(tmp, clip + ".wav")
            decode(ogg, wav, args.drop)
            pcm = samples_of(wav)
            span = spoken_span(pcm)
            ref = words_of(table[clip])
            # a word the dictionary lacks counts as one syllable
            syl = sum(syllables.get(w, 1) for w in ref)
            heard = recognise(wav)
            wrong = edit_distance(ref, words_of(heard))
            errors += wrong
            total_words += len(ref)
            if span is None:
                lead, spoken, wpm, sps = float("nan"), 0.0, float("nan"), float("nan")
            else:
                lead = span[0] * 1000 / RATE
                spoken = (span[1] - span[0]) / RATE
                wpm = len(ref) / spoken * 60
                sps = syl / spoken
                paces.append(wpm)
                sylrates.append(sps)
                leads.append(lead)
            print(f"{clip:<26} {lead:7.0f} {len(pcm) / RATE:6.2f} {spoken:6.2f} {len(ref):5d} "
                  f"{wpm:5.0f} {sps:5.2f} {100 * wrong / len(ref):6.1f}")
            if args.heard:
                print(f"{'':<26} heard: {heard}")
    for clip in missing:
        print(f"warning: {clip}.ogg has no row in {args.table}", file=sys.stderr)
    if paces:
        print(f"{len(paces)} clips: pace median {statistics.median(paces):.0f} wpm "
              f"({min(paces):.0f} to {max(paces):.0f}), {statistics.median(sylrates):.2f} syllables/s; "
              f"lead-in median {statistics.median(leads):.0f} ms; word error rate "
              f"{100 * errors / max(1, total_words):.1f} % ({errors} of {total_words} words)")
    return 0


if __name__ == "__main__":
    sys.exit(main())
