// The sound of the web skin: the skin passes every line of mafia_output to handleSoundEvent,
// calls preload() once at start and resume() from the volume warning's Continue press.
import { SoundEngine, type SoundOptions } from './engine';

export { SoundEngine, formatByAnswer, type AudioFormat, type SoundOptions, type SoundStatus } from './engine';
export { levelFor, gainFor, SILENCE_DB, DEFAULT_POSITION } from './mixer';
export { parseSoundEvent, type SoundEvent } from './events';
export { NARRATION_CLIPS, MUSIC_LOOP } from './clips';

let engine: SoundEngine | null = null;

/** Sets where the audio lies and how it is told; before the first call of the others. */
export function configureSound(options: SoundOptions): void {
  engine = new SoundEngine(options);
}

function sound(): SoundEngine {
  if (!engine) engine = new SoundEngine();
  return engine;
}

export const preload = (): Promise<void> => sound().preload();
export const resume = (): Promise<void> => sound().resume();
export const handleSoundEvent = (line: string): void => sound().handleSoundEvent(line);
export const soundStatus = () => sound().status();
