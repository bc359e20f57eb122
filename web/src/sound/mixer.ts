// The two channels' levels, computed as the core computes them, so that a slider at the same
// place sounds the same on the phone as on the desktop. The core reports the level it set
// (`mixer: VolVoices -6.0206003`); levelFor is what the skin can use before the first report.

/** The level the core gives a channel at or below the slider's bottom: silence. */
export const SILENCE_DB = -80;
/** The slider's place on a first run. */
export const DEFAULT_POSITION = 0.75;

/**
 * dB for a slider position in [0, 1]: 20 log10(position), in float32 like the core (the
 * logarithm in double, rounded to float once, then the scale by 20 in float), never under
 * SILENCE_DB; 0 or below (or not a number) is silence, above 1 is full level.
 */
export function levelFor(position: number): number {
  const p = Math.fround(position);
  if (!(p > 0)) return SILENCE_DB;
  const decade = Math.fround(Math.log10(Math.min(p, 1)));
  // a float32 times 20 is exact in double, so one rounding gives the float product
  return Math.max(SILENCE_DB, Math.fround(20 * decade));
}

/** The linear gain for a level in dB; the core's silence is silence, not -80 dB of sound. */
export function gainFor(decibels: number): number {
  if (!Number.isFinite(decibels) || decibels <= SILENCE_DB) return 0;
  return Math.pow(10, Math.min(decibels, 0) / 20);
}
