/*
 * night.c - generator of the night-music loop of Mafia GM.
 *
 * Writes exactly one loop period (LOOP_SECONDS at RATE Hz, stereo,
 * interleaved 32-bit float, native byte order) to standard output.
 *
 * The loop is seamless by construction: every oscillator frequency is a
 * whole multiple of 1/LOOP_SECONDS Hz and every envelope or LFO has a period
 * that divides LOOP_SECONDS, so sample N equals sample 0 of the next period.
 * The noise layer is filtered circularly (its filters run over the period
 * twice and only the second, steady-state pass is kept), so it too wraps
 * around without a step.
 *
 * Content (A minor, low register, nothing above the low mids but a faint air):
 *   - a drone on A1 / E2 / A2, three detuned copies each, whose upper
 *     harmonics breathe slowly;
 *   - a pad that drifts through Am - F - Dm - E, one chord every 18 s,
 *     each chord faded in and out with 36 s Hann windows (they sum to one);
 *   - a soft wind: low-passed noise with slow swells.
 * Reverb, low-pass and level are applied afterwards by make-night-music.sh.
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
#define MASTER 0.15f   /* headroom; the final level is set by the script */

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

int main(void)
{
    float *L = calloc(N, sizeof *L), *R = calloc(N, sizeof *R);
    float *wind = malloc(N * sizeof *wind);
    sintab = malloc(N * sizeof *sintab);
    if (!L || !R || !wind || !sintab) { fputs("night: out of memory\n", stderr); return 1; }
    for (long i = 0; i < N; i++) sintab[i] = (float)sin(TAU * (double)i / (double)N);

    /* ---- drone: A1, E2, A2; detune in steps of 9/72 Hz (0.125 Hz) ---- */
    const int drone_notes[] = { 33, 40, 45 };
    const double drone_gain[] = { 1.0, 0.45, 0.55 };
    const double detune[] = { -0.125, 0.0, 0.125 };
    const double dpan[] = { 0.2, 0.5, 0.8 };          /* 0 = left, 1 = right */
    for (int d = 0; d < 3; d++) {
        double f0 = note(drone_notes[d]);
        for (int c = 0; c < 3; c++) {
            double f = f0 + detune[c] * (d + 1);      /* still on the grid */
            double gl = cos(dpan[c] * TAU / 4), gr = sin(dpan[c] * TAU / 4);
            for (int h = 1; h <= 8; h++) {
                double fh = f * h;
                if (fh > 900) break;
                double a = drone_gain[d] / pow(h, 1.8) / 3.0;
                int lper = (h % 2) ? 36 : 24;         /* upper harmonics breathe */
                double lph = 0.7 * h + 1.3 * d + c;
                long ph = randphase();
                for (long n = 0; n < N; n++) {
                    double env = (h <= 2) ? 1.0 : 0.25 + 0.75 * lfo(n, lper, lph);
                    double s = a * env * osc(fh, n, ph);
                    L[n] += (float)(s * gl); R[n] += (float)(s * gr);
                }
            }
        }
    }

    /* ---- pad: Am - F - Dm - E, 18 s per chord, 36 s Hann cross-fades ---- */
    const int chords[4][3] = {
        { 45, 52, 60 },   /* Am: A2 E3 C4 */
        { 41, 48, 57 },   /* F : F2 C3 A3 */
        { 50, 53, 57 },   /* Dm: D3 F3 A3 */
        { 40, 47, 56 },   /* E : E2 B2 G#3 */
    };
    const double ppan[3] = { 0.3, 0.7, 0.5 };
    for (int ch = 0; ch < 4; ch++) {
        double start = ch * 18.0 - 9.0;               /* chord centred on ch*18+9 s */
        for (int v = 0; v < 3; v++) {
            double f0 = note(chords[ch][v]);
            for (int c = 0; c < 2; c++) {
                double f = f0 + (c ? 0.25 : -0.25);   /* 18/72 Hz either side */
                double pan = ppan[v] + (c ? 0.12 : -0.12);
                double gl = cos(pan * TAU / 4), gr = sin(pan * TAU / 4);
                for (int h = 1; h <= 5; h++) {
                    double fh = f * h;
                    if (fh > 1200) break;
                    double a = 0.32 / pow(h, 2.0) / (1.0 + 0.15 * v);
                    long ph = randphase();
                    for (long n = 0; n < N; n++) {
                        double env = hannwin(n, start, 36.0);
                        if (env == 0.0) continue;
                        double s = a * env * osc(fh, n, ph);
                        L[n] += (float)(s * gl); R[n] += (float)(s * gr);
                    }
                }
            }
        }
    }

    /* ---- wind: noise through two one-pole low-passes, run circularly:
     * the first pass only settles the filter state, the second one writes
     * (each sample is read before it is overwritten) ---- */
    for (long n = 0; n < N; n++) wind[n] = (float)noise();
    {
        double y1 = 0, y2 = 0;
        const double a = 1.0 - exp(-TAU * 320.0 / RATE);
        for (int pass = 0; pass < 2; pass++)
            for (long n = 0; n < N; n++) {
                y1 += a * (wind[n] - y1);
                y2 += a * (y1 - y2);
                if (pass == 1) wind[n] = (float)y2;
            }
    }
    for (long n = 0; n < N; n++) {
        double swell = 0.35 * lfo(n, 24, 0.0) * lfo(n, 18, 2.0) + 0.05;
        double bal = lfo(n, 36, 1.0);
        double s = 0.9 * swell * wind[n];
        L[n] += (float)(s * (0.6 + 0.4 * bal));
        R[n] += (float)(s * (1.0 - 0.4 * bal));
    }

    /* interleave and write */
    float buf[2 * 4096];
    for (long n = 0; n < N; ) {
        long m = 0;
        while (m < 4096 && n < N) { buf[2 * m] = MASTER * L[n]; buf[2 * m + 1] = MASTER * R[n]; m++; n++; }
        if (fwrite(buf, sizeof(float), 2 * m, stdout) != (size_t)(2 * m)) {
            fputs("night: write error\n", stderr); return 1;
        }
    }
    free(L); free(R); free(wind); free(sintab);
    return 0;
}
