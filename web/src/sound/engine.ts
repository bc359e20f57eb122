// Sound for the phone through Web Audio alone: iOS ignores a script's volume on media
// elements and will not mix two of them, so there is one AudioContext, a gain a channel, the
// voice clips decoded once into buffers and the music one looping buffer.
import { parseSoundEvent, type SoundEvent } from './events';
import { MUSIC_LOOP, NARRATION_CLIPS } from './clips';
import { DEFAULT_POSITION, gainFor, levelFor } from './mixer';

export type AudioFormat = 'ogg' | 'm4a';

export interface SoundOptions {
  /** The folder holding voice/<clip>.<ext> and music/night.<ext>, ending in '/'. */
  baseUrl?: string;
  /** Forces a format; by default the browser's answer and a decode trial pick it. */
  format?: AudioFormat;
  /** Where each clip's start is told (tests read the page's console). */
  log?: (line: string) => void;
}

export interface SoundStatus {
  context: AudioContextState | 'none';
  unlocked: boolean;
  format: AudioFormat | null;
  voiceGain: number;
  musicGain: number;
  musicWanted: boolean;
  musicPlaying: boolean;
  musicDuration: number;
  loopStart: number;
  loopEnd: number;
  /** RMS of what the music channel sends out now, before its gain. */
  musicRms: number;
}

const MIME: Record<AudioFormat, string> = {
  ogg: 'audio/ogg; codecs=vorbis',
  m4a: 'audio/mp4; codecs=mp4a.40.2',
};

/** The browser's answer alone: Ogg where it says it can, else AAC, which every browser plays. */
export function formatByAnswer(canPlayType: (mime: string) => string): AudioFormat {
  return canPlayType(MIME.ogg) !== '' ? 'ogg' : 'm4a';
}

export class SoundEngine {
  private readonly baseUrl: string;
  private readonly log: (line: string) => void;
  private context: AudioContext | null = null;
  private voiceBus: GainNode | null = null;
  private musicBus: GainNode | null = null;
  private musicMeter: AnalyserNode | null = null;
  private format: AudioFormat | null;
  private formatChosen: Promise<AudioFormat> | null = null;
  private readonly buffers = new Map<string, Promise<AudioBuffer>>();
  private voiceLevel = gainFor(levelFor(DEFAULT_POSITION));
  private musicLevel = gainFor(levelFor(DEFAULT_POSITION));
  private unlocked = false;
  private voice: AudioBufferSourceNode | null = null;
  private voiceRequest = 0;
  private music: AudioBufferSourceNode | null = null;
  private musicWanted = false;
  private musicRequest = 0;
  private musicBuffer: AudioBuffer | null = null;

  constructor(options: SoundOptions = {}) {
    this.baseUrl = options.baseUrl ?? 'assets/';
    this.format = options.format ?? null;
    this.log = options.log ?? ((line) => console.log(line));
  }

  /** Makes the context (suspended until a press) and decodes the music and every clip. */
  async preload(clips: readonly string[] = NARRATION_CLIPS): Promise<void> {
    this.ensureContext();
    await this.chooseFormat(clips[0]);
    await Promise.all([this.musicFile(), ...clips.map((c) => this.clip(c))]);
  }

  /** From a press (the volume warning's Continue): phone browsers allow sound only then. */
  async resume(): Promise<void> {
    const context = this.ensureContext();
    // iOS: keep playing with the silent switch on, where the browser lets a page ask
    const session = (navigator as { audioSession?: { type: string } }).audioSession;
    if (session) session.type = 'playback';
    // resume() must be called inside the press; the wait comes after it
    const resumed = context.resume();
    this.unlocked = true;
    await resumed;
    if (this.musicWanted && !this.music) this.startMusic();
  }

  /** One line of the core's output; lines not about sound are ignored. */
  handleSoundEvent(line: string): void {
    const event = parseSoundEvent(line);
    if (event) this.apply(event);
  }

  status(): SoundStatus {
    let rms = 0;
    if (this.musicMeter) {
      const samples = new Float32Array(this.musicMeter.fftSize);
      this.musicMeter.getFloatTimeDomainData(samples);
      rms = Math.sqrt(samples.reduce((sum, v) => sum + v * v, 0) / samples.length);
    }
    return {
      context: this.context ? this.context.state : 'none',
      unlocked: this.unlocked,
      format: this.format,
      voiceGain: this.voiceLevel,
      musicGain: this.musicLevel,
      musicWanted: this.musicWanted,
      musicPlaying: this.music !== null,
      musicDuration: this.musicBuffer ? this.musicBuffer.duration : 0,
      loopStart: this.music ? this.music.loopStart : 0,
      loopEnd: this.music ? this.music.loopEnd : 0,
      musicRms: rms,
    };
  }

  private apply(event: SoundEvent): void {
    switch (event.kind) {
      case 'play':
        this.playVoice(event.clip);
        break;
      case 'voiceOff':
        this.voiceRequest++;
        this.stopVoice();
        break;
      case 'music':
        this.musicWanted = event.on;
        if (event.on) this.startMusic();
        else this.stopMusic();
        break;
      case 'level':
        this.setLevel(event.channel, gainFor(event.decibels));
        break;
    }
  }

  private ensureContext(): AudioContext {
    if (this.context) return this.context;
    const context = new AudioContext({ latencyHint: 'playback' });
    this.voiceBus = context.createGain();
    this.musicBus = context.createGain();
    this.musicMeter = context.createAnalyser();
    this.musicMeter.fftSize = 2048;
    this.voiceBus.gain.value = this.voiceLevel;
    this.musicBus.gain.value = this.musicLevel;
    this.voiceBus.connect(context.destination);
    this.musicBus.connect(context.destination);
    this.context = context;
    return context;
  }

  private setLevel(channel: 'voice' | 'music', gain: number): void {
    if (channel === 'voice') this.voiceLevel = gain;
    else this.musicLevel = gain;
    const bus = channel === 'voice' ? this.voiceBus : this.musicBus;
    if (bus && this.context) bus.gain.setValueAtTime(gain, this.context.currentTime);
  }

  // The browser's answer first; where it says yes to Ogg, one clip is decoded as a trial,
  // since iOS Safari has said yes to Ogg that it then cannot decode.
  private chooseFormat(trialClip: string | undefined): Promise<AudioFormat> {
    if (this.format) return Promise.resolve(this.format);
    if (!this.formatChosen) {
      this.formatChosen = (async () => {
        const probe = document.createElement('audio');
        let format = formatByAnswer((mime) => probe.canPlayType(mime));
        if (format === 'ogg' && trialClip) {
          try {
            await this.decode(`${this.baseUrl}voice/${trialClip}.ogg`);
          } catch {
            format = 'm4a';
          }
        }
        this.format = format;
        return format;
      })();
    }
    return this.formatChosen;
  }

  private async decode(url: string): Promise<AudioBuffer> {
    const response = await fetch(url);
    if (!response.ok) throw new Error(`${url}: ${response.status}`);
    const data = await response.arrayBuffer();
    return this.ensureContext().decodeAudioData(data);
  }

  private load(key: string, path: (format: AudioFormat) => string): Promise<AudioBuffer> {
    let buffer = this.buffers.get(key);
    if (!buffer) {
      buffer = this.chooseFormat(undefined).then((format) => this.decode(this.baseUrl + path(format)));
      // a failed fetch is tried again on the next request, not remembered
      buffer.catch(() => this.buffers.delete(key));
      this.buffers.set(key, buffer);
    }
    return buffer;
  }

  private clip(name: string): Promise<AudioBuffer> {
    return this.load(`voice/${name}`, (format) => `voice/${name}.${format}`);
  }

  private musicFile(): Promise<AudioBuffer> {
    return this.load('music/night', (format) => `music/night.${format}`);
  }

  // One voice channel, as in the core: a new line cuts the one before. A line asked for
  // before the first press is dropped (it would be heard late, out of its moment).
  private playVoice(name: string): void {
    const request = ++this.voiceRequest;
    if (!this.unlocked) return;
    this.clip(name).then(
      (buffer) => {
        if (request !== this.voiceRequest || !this.context || !this.voiceBus) return;
        this.stopVoice();
        const source = this.context.createBufferSource();
        source.buffer = buffer;
        source.connect(this.voiceBus);
        source.onended = () => {
          if (this.voice === source) this.voice = null;
        };
        source.start();
        this.voice = source;
        this.log(`sound: start ${name}`);
      },
      (error: unknown) => this.log(`sound: cannot play ${name}: ${String(error)}`),
    );
  }

  private stopVoice(): void {
    if (!this.voice) return;
    this.voice.onended = null;
    this.voice.stop();
    this.voice.disconnect();
    this.voice = null;
  }

  // Music asked for before the first press starts at the press, the night being still on.
  private startMusic(): void {
    if (!this.unlocked || this.music) return;
    const request = ++this.musicRequest;
    this.musicFile().then(
      (buffer) => {
        if (request !== this.musicRequest || !this.musicWanted || this.music) return;
        if (!this.context || !this.musicBus || !this.musicMeter || !this.format) return;
        const loop = MUSIC_LOOP[this.format];
        const source = this.context.createBufferSource();
        source.buffer = buffer;
        source.loop = true;
        source.loopStart = loop.start;
        source.loopEnd = Math.min(loop.start + loop.length, buffer.duration);
        source.connect(this.musicMeter);
        source.connect(this.musicBus);
        source.onended = () => {
          if (this.music === source) this.music = null;
        };
        source.start(0, loop.start);
        this.music = source;
        this.musicBuffer = buffer;
        this.log('sound: start music');
      },
      (error: unknown) => this.log(`sound: cannot play the music: ${String(error)}`),
    );
  }

  private stopMusic(): void {
    this.musicRequest++;
    if (!this.music) return;
    this.music.onended = null;
    this.music.stop();
    this.music.disconnect();
    this.music = null;
  }
}
