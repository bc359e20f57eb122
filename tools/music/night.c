/*
 * night.c - generator of the night-music loop of Mafia GM.
 *
 * Writes exactly one loop period (LOOP_SECONDS at RATE Hz, mono, 32-bit
 * float, native byte order) to standard output.
 *
 * The loop is seamless by construction: every oscillator frequency is a
 * whole multiple of 1/LOOP_SECONDS Hz and every envelope or LFO has a period
 * that divides LOOP_SECONDS, so sample N equals sample 0 of the next period.
 * The chimes' decays run past the end of the period and are wrapped round to
 * its start.  The noise layer is filtered circularly (its filters run over
 * the period twice and only the second, steady-state pass is kept), so it
 * too wraps around without a step.
 *
 * The phone lies on the table and its speaker plays next to nothing below
 * about 400 Hz, while the narrator is understood mostly from 1 to 4 kHz.
 * So everything here sits between about 200 Hz and 1 kHz (after the 1 kHz
 * low-pass of make-night-music.sh), soft, slow and dark (A minor):
 *   - a drone on A2 and A3 whose harmonics, up to about 1.2 kHz, slowly
 *     breathe: on a phone one hears the harmonics and infers the note;
 *   - a pad voiced from A3 to D5, over a quiet bass note, that drifts through Am - F - Dm - E, one chord every 18 s, each faded in
 *     and out with 36 s Hann windows (they sum to one), two slightly detuned
 *     copies of each voice beating slowly against each other;
 *   - sparse, distant chimes (chord tones in the fifth octave) with soft
 *     onsets and long decays, the shimmer over the pad;
 *   - a soft wind: band-passed noise (about 300 Hz to 1.2 kHz) with slow
 *     swells.
 * Nothing has a sharp attack, so nothing in it competes with the voice for
 * attention.  Reverb, filters and level are applied afterwards by
 * make-night-music.sh.
 *
 * Standard C and libm only.  Build: cc -O2 -o night night.c -lm
 */
#include <math.h>
#include <stdint.h>
#include <stdio.h>
#include <stdlib.h>

#define RATE 22050
#define LOOP_SECONDS 72
#define N ((long)RATE * LOOP_SECONDS)
#define MASTER 0.08f   /* headroom; the final level is set by the script */

static const double TAU = 6.283185307179586476925;

/* snap a frequency to the loop's grid of 1/LOOP_SECONDS Hz */
static double grid(double hz) { return floor(hz * LOOP_SECONDS + 0.5) / LOOP_SECONDS; }

/* equal-tempered note, MIDI number, snapped to the grid */
static double note(int midi) { return grid(440.0 * pow(2.0, (midi - 69) / 12.0)); }

/* a precomputed sine table of one loop length: sin(2*pi*i/N) */
static float *sintab;
/* sine of a grid frequency at sample n, starting at phase ph/N of a turn;
 * the phase comes from the integer cycle count k = hz * LOOP_SECONDS, so it
 * is exact over the whole period */
static double osc(double hz, long n, long ph)
{
    long k = lround(hz * LOOP_SECONDS);
    return sintab[(long)((k * (int64_t)n + ph) % N)];
}

/* slow periodic LFO in [0,1], period in seconds (must divide LOOP_SECONDS) */
static double lfo(long n, int period_s, double ph0)
{
    return 0.5 + 0.5 * sin(TAU * (double)n / ((double)RATE * period_s) + ph0);
}

/* Hann window of length len_s seconds starting at start_s, wrapped round the loop */
static double hannwin(long n, double start_s, double len_s)
{
    double t = fmod((double)n / RATE - start_s + LOOP_SECONDS, (double)LOOP_SECONDS);
    if (t >= len_s) return 0.0;
    return 0.5 - 0.5 * cos(TAU * t / len_s);
}

/* a soft roll-off of the harmonics: about 1 up to corner_hz, 1/2 an octave
 * above it, then falling as 1/f^4 */
static double rolloff(double hz, double corner_hz)
{
    double r = hz / corner_hz;
    return 1.0 / (1.0 + r * r * r * r / 16.0);
}

/* deterministic noise */
static uint32_t rng = 0x2545F491u;
static double noise(void)
{
    rng ^= rng << 13; rng ^= rng >> 17; rng ^= rng << 5;
    return (double)rng / 2147483648.0 - 1.0;
}

/* a random starting phase, so that the partials never line up (at the loop
 * point or anywhere else) */
static long randphase(void) { return (long)((noise() + 1.0) * 0.5 * (N - 1)); }

/* one slowly breathing harmonic voice: harmonics 1..hmax of f with amplitude
 * a / h^tilt, rolled off above corner_hz, each upper harmonic swelling with
 * its own LFO; env (may be NULL) is a per-sample gain */
static void voice(float *out, double f, int hmax, double a, double tilt, double corner_hz,
                  const float *env, double seed)
{
    for (int h = 1; h <= hmax; h++) {
        double fh = grid(f * h);
        if (fh > 3000) break;
        double ah = a / pow(h, tilt) * rolloff(fh, corner_hz);
        int lper = (h % 3 == 0) ? 18 : (h % 2) ? 36 : 24;
        double lph = 0.9 * h + seed;
        long ph = randphase();
        for (long n = 0; n < N; n++) {
            double e = env ? env[n] : 1.0;
            if (e == 0.0) continue;
            double breath = (h <= 2) ? 1.0 : 0.35 + 0.65 * lfo(n, lper, lph);
            out[n] += (float)(ah * e * breath * osc(fh, n, ph));
        }
    }
}

int main(void)
{
    float *out = calloc(N, sizeof *out);
    float *wind = malloc(N * sizeof *wind);
    float *lo = malloc(N * sizeof *lo);
    float *env = malloc(N * sizeof *env);
    sintab = malloc(N * sizeof *sintab);
    if (!out || !wind || !lo || !env || !sintab) { fputs("night: out of memory\n", stderr); return 1; }
    for (long i = 0; i < N; i++) sintab[i] = (float)sin(TAU * (double)i / (double)N);

    /* ---- drone: A2 and A3, two copies each 0.125 Hz (9/72) apart ---- */
    const int drone_notes[] = { 45, 57 };
    const double drone_gain[] = { 0.12, 0.16 };
    for (int d = 0; d < 2; d++)
        for (int c = 0; c < 2; c++) {
            double f = note(drone_notes[d]) + (c ? 0.125 : -0.125);
            voice(out, f, 12, drone_gain[d], 1.1, 1200.0, NULL, 1.3 * d + 0.5 * c);
        }

    /* ---- pad: Am - F - Dm - E, 18 s per chord, 36 s Hann cross-fades;
     * close voicings in the third and fourth octave, moving by step ---- */
    const int chords[4][4] = {
        { 45, 57, 64, 72 },   /* Am: A2  A3 E4 C5 */
        { 41, 57, 65, 72 },   /* F : F2  A3 F4 C5 */
        { 38, 57, 65, 74 },   /* Dm: D2  A3 F4 D5 */
        { 40, 56, 64, 71 },   /* E : E2  G#3 E4 B4 */
    };
    const double vgain[4] = { 0.08, 0.24, 0.28, 0.24 };   /* bass, then the three upper voices */
    for (int ch = 0; ch < 4; ch++) {
        for (long n = 0; n < N; n++)                      /* chord centred on ch*18+9 s */
            env[n] = (float)hannwin(n, ch * 18.0 - 9.0, 36.0);
        for (int v = 0; v < 4; v++)
            for (int c = 0; c < 2; c++) {
                double f = note(chords[ch][v]) + (c ? 0.25 : -0.25);   /* 18/72 Hz either side */
                voice(out, f, 10, vgain[v], 1.7, 1800.0, env, 2.1 * ch + 0.7 * v + c);
            }
    }

    /* ---- chimes: one every 6 s, a chord tone of the chord then sounding,
     * in the fifth octave, over the pad; a soft mallet (30 ms onset) and a
     * bell's inharmonic partial (2.76 times the note), so that they ring
     * apart from the pad; 1.8 s decay, faded to nothing over its last 3 s;
     * the tail wraps round the loop ---- */
    {
        const int chime[12] = { 76, 72, 81,  77, 72, 69,  74, 77, 81,  71, 76, 68 };
        const double attack = 0.03, tau = 1.8, len = 10.0;
        const double partial[2] = { 1.0, 2.76 }, pgain[2] = { 1.0, 0.12 };
        for (int i = 0; i < 12; i++) {
            double t0 = 1.5 + 6.0 * i;
            double f = note(chime[i]);
            double a = (i % 3 == 1) ? 0.24 : 0.34;
            long n0 = lround(t0 * RATE), len_n = lround(len * RATE);
            for (int p = 0; p < 2; p++) {
                double fp = grid(f * partial[p]);
                long ph = randphase();
                for (long j = 0; j < len_n; j++) {
                    double t = (double)j / RATE;
                    double e = (t < attack ? 0.5 - 0.5 * cos(TAU * 0.5 * t / attack) : 1.0)
                             * (t > len - 3.0 ? 0.5 + 0.5 * cos(TAU * 0.5 * (t - len + 3.0) / 3.0) : 1.0)
                             * exp(-t * (1.0 + 1.5 * p) / tau);
                    long n = (n0 + j) % N;
                    out[n] += (float)(a * pgain[p] * e * osc(fp, n, ph));
                }
            }
        }
    }

    /* ---- wind: noise through a band-pass made of two one-pole low-passes
     * (1.2 kHz minus 300 Hz), run circularly: the first pass only settles
     * the filter states, the second one writes ---- */
    for (long n = 0; n < N; n++) wind[n] = (float)noise();
    {
        double h1 = 0, h2 = 0, l1 = 0, l2 = 0;
        const double ah = 1.0 - exp(-TAU * 1200.0 / RATE);
        const double al = 1.0 - exp(-TAU * 300.0 / RATE);
        for (int pass = 0; pass < 2; pass++)
            for (long n = 0; n < N; n++) {
                h1 += ah * (wind[n] - h1); h2 += ah * (h1 - h2);
                l1 += al * (wind[n] - l1); l2 += al * (l1 - l2);
                if (pass == 1) lo[n] = (float)(h2 - l2);
            }
    }
    for (long n = 0; n < N; n++) {
        double swell = 0.8 * lfo(n, 24, 0.0) * lfo(n, 18, 2.0) + 0.1;
        out[n] += (float)(1.1 * swell * lo[n]);
    }

    /* write */
    float buf[4096];
    for (long n = 0; n < N; ) {
        long m = 0;
        while (m < 4096 && n < N) { buf[m++] = MASTER * out[n++]; }
        if (fwrite(buf, sizeof(float), m, stdout) != (size_t)m) {
            fputs("night: write error\n", stderr); return 1;
        }
    }
    free(out); free(wind); free(lo); free(env); free(sintab);
    return 0;
}
