// The sound events the core reports through mafia_output, one a line; the skin passes every
// line on and the ones that are not about sound are ignored here.

export type SoundEvent =
  | { kind: 'play'; clip: string }
  | { kind: 'voiceOff' }
  | { kind: 'music'; on: boolean }
  | { kind: 'level'; channel: 'voice' | 'music'; decibels: number };

const CHANNELS: Record<string, 'voice' | 'music'> = { VolVoices: 'voice', VolMusic: 'music' };

export function parseSoundEvent(line: string): SoundEvent | null {
  const text = line.trim();
  let m = /^play: ([A-Za-z][A-Za-z0-9]*)$/.exec(text);
  if (m) return { kind: 'play', clip: m[1] };
  if (text === 'voice: off') return { kind: 'voiceOff' };
  if (text === 'music: on') return { kind: 'music', on: true };
  if (text === 'music: off') return { kind: 'music', on: false };
  m = /^mixer: (\S+) (\S+)$/.exec(text);
  if (m && m[1] in CHANNELS) {
    // the core prints the shortest text that reads back as its float: read it back so
    const decibels = Math.fround(Number(m[2]));
    if (Number.isFinite(decibels)) return { kind: 'level', channel: CHANNELS[m[1]], decibels };
  }
  return null;
}
