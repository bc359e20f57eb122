// The sound module in Debian's headless chromium, with a phone's rule that a page sounds only
// after a press: nothing starts before the press; after it, the clips start in the order the
// core asked for them, the music loops, and the AAC files decode with the loop window inside.
// Usage: node sound-browser.test.mjs   (needs npm ci in web/ and /usr/bin/chromium)
import { test, before, after } from 'node:test';
import assert from 'node:assert/strict';
import http from 'node:http';
import { existsSync, readFileSync } from 'node:fs';
import path from 'node:path';
import { bundleSound, requireFromWeb, rootDir, webDir } from './sound-bundle.mjs';

const CHROMIUM = process.env.CHROMIUM ?? '/usr/bin/chromium';
if (!existsSync(CHROMIUM)) throw new Error(`no chromium at ${CHROMIUM} (scripts/setup installs it)`);
const { chromium } = requireFromWeb('playwright-core');

// 0.3 s of 440 Hz at half scale, as a WAV: the decoder reads what the bytes are, not the name
function toneWav(seconds = 0.3, rate = 22050) {
  const n = Math.round(seconds * rate);
  const data = Buffer.alloc(44 + 2 * n);
  data.write('RIFF', 0); data.writeUInt32LE(36 + 2 * n, 4); data.write('WAVEfmt ', 8);
  data.writeUInt32LE(16, 16); data.writeUInt16LE(1, 20); data.writeUInt16LE(1, 22);
  data.writeUInt32LE(rate, 24); data.writeUInt32LE(2 * rate, 28); data.writeUInt16LE(2, 32);
  data.writeUInt16LE(16, 34); data.write('data', 36); data.writeUInt32LE(2 * n, 40);
  // a whole number of cycles, so the loop has no click of its own
  const cycles = Math.round(440 * seconds);
  for (let i = 0; i < n; i++) data.writeInt16LE(Math.round(16000 * Math.sin(2 * Math.PI * cycles * i / n)), 44 + 2 * i);
  return data;
}

let server, browser, page, base;
const lines = [];

before(async () => {
  const bundle = await bundleSound();
  const tone = toneWav();
  server = http.createServer((req, res) => {
    const url = decodeURIComponent(new URL(req.url, 'http://x').pathname);
    const send = (type, body) => { res.writeHead(200, { 'content-type': type }); res.end(body); };
    if (url === '/') return send('text/html', readFileSync(path.join(webDir, 'tests/sound-page.html')));
    if (url === '/sound.js') return send('text/javascript', bundle);
    if (url === '/tone/music/night.ogg') return send('audio/wav', tone);
    const m = /^\/assets\/(voice|music)\/([A-Za-z]+)\.(ogg|m4a)$/.exec(url);
    const file = m && path.join(rootDir, 'app/assets', m[1], `${m[2]}.${m[3]}`);
    if (file && existsSync(file)) return send(m[3] === 'ogg' ? 'audio/ogg' : 'audio/mp4', readFileSync(file));
    if (process.env.SOUND_TEST_LOG) console.log('404 ' + url);
    res.writeHead(404); res.end();
  });
  await new Promise((resolve) => server.listen(0, '127.0.0.1', resolve));
  base = `http://127.0.0.1:${server.address().port}/`;
  browser = await chromium.launch({
    executablePath: CHROMIUM,
    headless: true,
    // a phone's rule, which headless chromium does not keep by itself
    args: ['--no-sandbox', '--autoplay-policy=user-gesture-required'],
    ignoreDefaultArgs: ['--autoplay-policy=no-user-gesture-required'],
  });
  page = await browser.newPage();
  page.on('console', (msg) => lines.push(msg.text()));
  page.on('pageerror', (error) => lines.push(`page error: ${error.message}`));
  await page.goto(base);
  await page.evaluate(() => window.preloaded);
});

after(async () => {
  if (process.env.SOUND_TEST_LOG) console.log(lines.join('\n'));
  await browser?.close();
  server?.close();
});

const status = (name) => page.evaluate((n) => window.engines[n].status(), name);
const send = (name, line) => page.evaluate(([n, l]) => window.engines[n].handleSoundEvent(l), [name, line]);
const starts = (prefix = '') => lines.filter((l) => l.startsWith(prefix + 'sound: start '))
  .map((l) => l.slice((prefix + 'sound: start ').length));

test('nothing sounds before the first press, then the clips start in the order asked', async () => {
  await send('game', 'music: on');
  await send('game', 'play: acCloseEyes');
  await send('tone', 'music: on');
  await page.waitForTimeout(300);
  assert.deepEqual(starts(), [], lines.join('\n'));
  assert.deepEqual(starts('tone '), []);
  // playwright's page.evaluate counts as a user gesture, so chromium lets the context run
  // here: the module's own lock is what keeps the page quiet, and the meter shows it is
  const locked = await status('game');
  assert.equal(locked.unlocked, false);
  assert.equal(locked.musicPlaying, false);
  assert.equal((await status('tone')).musicRms, 0);
  assert.equal(locked.format, 'ogg', 'chromium plays Ogg Vorbis');

  await page.click('#continue');
  for (const clip of ['acMafiaOpenEyes', 'acCloseEyes', 'acEverybodyOpen']) {
    await send('game', `play: ${clip}`);
    await page.waitForTimeout(150);
  }
  await page.waitForFunction(() => window.engines.game.status().musicPlaying);
  // the music asked for before the press starts at it; the line asked for then is dropped
  assert.deepEqual(starts(), ['music', 'acMafiaOpenEyes', 'acCloseEyes', 'acEverybodyOpen'], lines.join('\n'));
  const playing = await status('game');
  assert.equal(playing.context, 'running');
  assert.ok(Math.abs(playing.musicDuration - 72) < 0.01, `night.ogg lasts ${playing.musicDuration} s`);
  assert.deepEqual([playing.loopStart, playing.loopEnd], [0, 72]);
  assert.ok(!lines.some((l) => /cannot|page error/.test(l)), lines.join('\n'));
});

test('the music comes round again and again, and stops when told', async () => {
  await page.waitForFunction(() => window.engines.tone.status().musicPlaying);
  // four lengths of the 0.3 s tone: a source that did not loop has ended and is silent
  await page.waitForTimeout(1200);
  const looping = await status('tone');
  assert.equal(looping.musicPlaying, true);
  assert.ok(looping.musicRms > 0.2, `music channel RMS ${looping.musicRms}`);
  await send('tone', 'music: off');
  await page.waitForTimeout(100);
  const stopped = await status('tone');
  assert.equal(stopped.musicPlaying, false);
  assert.ok(stopped.musicRms < 1e-4, `music channel RMS ${stopped.musicRms} after off`);
  assert.deepEqual(starts('tone '), ['music']);
});

test('the core\'s levels set the channels\' gains', async () => {
  await send('game', 'mixer: VolVoices -6.0206003');
  await send('game', 'mixer: VolMusic -80');
  const s = await status('game');
  assert.ok(Math.abs(s.voiceGain - 0.5) < 1e-6, `voice gain ${s.voiceGain}`);
  assert.equal(s.musicGain, 0);
});

test('the AAC music decodes, and its loop window lies inside it', async () => {
  await send('aac', 'music: on');
  await page.waitForFunction(() => window.engines.aac.status().musicPlaying || null, null, { timeout: 10000 })
    .catch(() => assert.fail(lines.filter((l) => l.startsWith('aac')).join('\n') || 'the AAC music never started'));
  const s = await status('aac');
  assert.equal(s.format, 'm4a');
  assert.ok(s.musicDuration >= 72.9, `night.m4a lasts ${s.musicDuration} s`);
  assert.deepEqual([s.loopStart, s.loopEnd], [0.5, 72.5]);
  await send('aac', 'play: acCloseEyes');
  await page.waitForTimeout(200);
  assert.deepEqual(starts('aac '), ['music', 'acCloseEyes']);
});

test('as this browser decodes the music, its loop window joins without a step', async () => {
  const seams = await page.evaluate(async () => {
    const out = {};
    for (const format of ['ogg', 'm4a']) {
      const { start, length } = window.MUSIC_LOOP[format];
      // at the files' own rate, so the samples are the decoder's, not a resampler's
      const context = new OfflineAudioContext(1, 22050, 22050);
      const data = await (await fetch(`/assets/music/night.${format}`)).arrayBuffer();
      const x = (await context.decodeAudioData(data)).getChannelData(0);
      const a = Math.round(start * 22050);
      const n = Math.round(length * 22050);
      let inside = 0;
      for (let i = a + 1; i < a + n; i++) inside = Math.max(inside, Math.abs(x[i] - x[i - 1]));
      out[format] = { samples: x.length, end: a + n, seam: Math.abs(x[a] - x[a + n - 1]), inside };
    }
    return out;
  });
  for (const [format, s] of Object.entries(seams)) {
    assert.ok(s.end <= s.samples, `${format}: window ends at ${s.end}, the file at ${s.samples}`);
    assert.ok(s.seam <= s.inside, `${format}: step ${s.seam} at the seam, up to ${s.inside} inside`);
  }
});
