// The web mixer curve against the core's: the native driver moves the settings' two sliders
// and prints the level the core set (`mixer: VolVoices -6.0206003`); the web module must give
// the same float for the same slider place, and read the core's lines the same way.
// Usage: node sound-levels.test.mjs PATH/TO/mafia-gm-cli
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { execFileSync } from 'node:child_process';
import { readFileSync, statSync } from 'node:fs';
import path from 'node:path';
import { bundleSound, rootDir } from './sound-bundle.mjs';

const cli = process.argv[2];
if (!cli) throw new Error('usage: node sound-levels.test.mjs PATH/TO/mafia-gm-cli');

const sound = await import(`data:text/javascript;base64,${Buffer.from(await bundleSound()).toString('base64')}`);

// slider places a finger reaches, the ends, the log's awkward ones, and out-of-range values
const PLACES = [1, 0.999, 0.9, 0.75, 0.5, 0.3333, 0.25, 0.1, 0.05, 0.01, 0.001, 0.0001, 1e-5,
  0, -0.3, 1.5, 0.70710677, 0.125];

function coreLevels() {
  const commands = ['click GameUpdatesMenuClose', 'wait 0.6', 'click settingsButton'];
  for (const p of PLACES) commands.push(`slide voicesSlider ${p}`, `slide musicSlider ${p}`);
  const out = execFileSync(cli, [], { input: commands.join('\n') + '\n', encoding: 'utf8' });
  return out.split('\n').filter((l) => l.startsWith('mixer: '));
}

test('each slider place gives the core\'s level, as the same float', () => {
  const lines = coreLevels();
  // the first two are the stored levels applied at start, then one a slide
  assert.equal(lines.length, 2 + 2 * PLACES.length, lines.join('\n'));
  assert.deepEqual(lines.slice(0, 2).map((l) => sound.parseSoundEvent(l)),
    [{ kind: 'level', channel: 'voice', decibels: sound.levelFor(sound.DEFAULT_POSITION) },
     { kind: 'level', channel: 'music', decibels: sound.levelFor(sound.DEFAULT_POSITION) }]);
  PLACES.forEach((place, i) => {
    const voice = sound.parseSoundEvent(lines[2 + 2 * i]);
    const music = sound.parseSoundEvent(lines[3 + 2 * i]);
    assert.equal(voice.channel, 'voice');
    assert.equal(music.channel, 'music');
    assert.equal(voice.decibels, sound.levelFor(place), `slider ${place}: ${lines[2 + 2 * i]}`);
    assert.equal(music.decibels, sound.levelFor(place), `slider ${place}: ${lines[3 + 2 * i]}`);
  });
});

test('the levels the gain is set from', () => {
  const cases = [[0, 1], [-6.0206003, 0.5], [-20, 0.1], [-60, 0.001], [-80, 0], [-120, 0],
    [3, 1], [NaN, 0]];
  for (const [db, gain] of cases) {
    assert.ok(Math.abs(sound.gainFor(db) - gain) < 1e-6, `${db} dB gives ${sound.gainFor(db)}, not ${gain}`);
  }
});

test('the core\'s sound lines read as events, the rest as nothing', () => {
  const cases = [
    ['play: acTurningNightTime', { kind: 'play', clip: 'acTurningNightTime' }],
    ['voice: off', { kind: 'voiceOff' }],
    ['music: on', { kind: 'music', on: true }],
    ['music: off', { kind: 'music', on: false }],
    ['mixer: VolMusic -80', { kind: 'level', channel: 'music', decibels: -80 }],
    ['mixer: VolVoices 0', { kind: 'level', channel: 'voice', decibels: 0 }],
    ['mixer: VolOther -3', null],
    ['mixer: VolVoices loud', null],
    ['advert: show', null],
    ['play: ', null],
    ['error: unknown command', null],
  ];
  for (const [line, event] of cases) assert.deepEqual(sound.parseSoundEvent(line), event, line);
});

test('every clip the module knows is in the table, and has both formats', () => {
  const table = readFileSync(path.join(rootDir, 'tools/narration/lines.tsv'), 'utf8')
    .split('\n').slice(1).filter(Boolean).map((row) => row.split('\t')[0]);
  assert.deepEqual([...sound.NARRATION_CLIPS].sort(), [...table].sort());
  for (const clip of table) {
    for (const ext of ['ogg', 'm4a']) {
      assert.ok(statSync(path.join(rootDir, `app/assets/voice/${clip}.${ext}`)).size > 1000, `${clip}.${ext}`);
    }
  }
});
