// node run.mjs SITE: the web skin in Debian's headless Chromium at a 390x844 touch viewport,
// served from SITE. Plays a classic game by taps, holding each screen's texts to the driver's
// dump of the same session, and checks the tap guard and the reveal's hold. With
// MAFIA_GM_SHOTS=FOLDER it saves each screen at 360x640 and 430x932 there.
import assert from 'node:assert/strict';
import { mkdirSync } from 'node:fs';
import { join, resolve } from 'node:path';
import { chromium } from 'playwright-core';
import { serve } from '../tools/serve.mjs';

const site = resolve(process.argv[2] ?? 'build/wasm/site');
const shots = process.env.MAFIA_GM_SHOTS;
if (shots) mkdirSync(shots, { recursive: true });

const server = await serve(site);
const browser = await chromium.launch({ executablePath: '/usr/bin/chromium', args: ['--no-sandbox'] });
let failures = 0;

// A page on the main menu, or with `warned` false on the volume warning a phone opens on.
async function open(warned = true) {
  const page = await browser.newPage({ viewport: { width: 390, height: 844 }, hasTouch: true, isMobile: true });
  if (process.env.DEBUG) page.on('console', (m) => console.log('console:', m.text()));
  page.on('pageerror', (e) => { failures++; console.error(`page error: ${e.message}`); });
  await page.goto(server.url);
  await page.waitForSelector('body[data-ready=true]', { timeout: 15000 });
  if (warned) {
    await tap(page, 'volumeWarningButton');
    await page.evaluate(() => window.mafiaSkin.passTime(1));
    await page.waitForSelector('[data-name="mainTitle"]', { timeout: 5000 });
  }
  return page;
}

// The driver's dump of the page's own session: "name: text" for what is shown.
async function dump(page) {
  return page.evaluate(() => {
    window.mafiaSkin.output();
    window.mafiaSkin.command('dump');
    return window.mafiaSkin.output();
  });
}

// Every object the dump shows is drawn, each label with the same text. The dump and the page
// are read in one go, so that no frame falls between them.
async function checkScreen(page, what) {
  const { lines, drawn } = await page.evaluate(() => {
    window.mafiaSkin.output();
    window.mafiaSkin.command('dump');
    const lines = window.mafiaSkin.output().split('\n');
    const drawn = {};
    for (const el of document.querySelectorAll('[data-name]')) {
      const name = el.dataset.name;
      if (el.classList.contains('reveal')) drawn[name] = { label: true, text: el.querySelector('.role').textContent };
      else if (el.classList.contains('label')) drawn[name] = { label: true, text: el.textContent };
      else if (el.classList.contains('toggle')) {
        const title = el.querySelector(`[data-name="${CSS.escape(name)}.Title"]`);
        drawn[name] = { label: false, on: el.querySelector('input').checked, title: title?.textContent };
      } else drawn[name] = { label: false };
    }
    return { lines, drawn };
  });
  let checked = 0;
  for (const line of lines) {
    const m = /^([^:\s]+):(?: (.*))?$/.exec(line);
    const name = m ? m[1] : line.trim();
    const entry = /^entry (\d+): (.*?) \|(.*)$/.exec(line);
    if (entry) {
      // An entry of the choice list: its player's name, and whether it is the one chosen.
      const drawnEntry = drawn[`chooseVoteDropdownContent[${entry[1]}]`];
      assert.ok(drawnEntry, `${what}: ${line} is not drawn`);
      assert.equal(drawnEntry.title, entry[2], `${what}: ${line}`);
      assert.equal(drawnEntry.on, entry[3].endsWith('*'), `${what}: ${line} chosen`);
      checked++;
      continue;
    }
    if (!name || name === 'end' || name.startsWith('error')) continue;
    assert.ok(drawn[name], `${what}: ${name} is in the dump but not drawn`);
    if (m && drawn[name].on !== undefined) {
      assert.equal(drawn[name].on ? 'on' : 'off', m[2], `${what}: ${name}`);
    }
    if (m && drawn[name].label) {
      const text = (m[2] ?? '').replace(/\\n/g, '\n');
      assert.equal(drawn[name].text.trimEnd(), text.trimEnd(), `${what}: ${name}`);
    }
    checked++;
  }
  assert.ok(checked > 0, `${what}: the dump showed nothing`);
  return lines;
}

async function shoot(page, name) {
  if (!shots) return;
  for (const [w, h] of [[360, 640], [430, 932]]) {
    await page.setViewportSize({ width: w, height: h });
    await page.screenshot({ path: join(shots, `${name}-${w}x${h}.png`) });
  }
  await page.setViewportSize({ width: 390, height: 844 });
}

// Time passed on the page's clock is ticked on its next frame: two frames make sure of it.
const frames = (page) => page.evaluate(() => new Promise((done) =>
  requestAnimationFrame(() => requestAnimationFrame(done))));

// A tap as a finger gives it, once the button's guard has run out: no more of the game's time
// passes than that.
async function tap(page, name, { press = true } = {}) {
  await frames(page);
  const guarded = await page.evaluate((n) => {
    const el = document.querySelector(`[data-name="${CSS.escape(n)}"]`);
    return el ? Number(el.dataset.guardUntil ?? 0) - window.mafiaSkin.now() : 0;
  }, name);
  if (guarded > 0) {
    await page.evaluate((ms) => window.mafiaSkin.passTime(ms / 1000), guarded + 1);
    await frames(page);
  }
  if (!press) return;
  await page.tap(`[data-name="${name}"]`, { timeout: 5000 }).catch(async (e) => {
    const shown = await page.evaluate(() =>
      [...document.querySelectorAll('[data-name]')].map((el) => el.dataset.name).join(' '));
    throw new Error(`no ${name} to tap; drawn: ${shown}\n${e.message}`);
  });
  await frames(page);
}

// A finger held on `name` for `ms` of real time, as the hold-to-act buttons need.
async function hold(page, name, ms) {
  await tap(page, name, { press: false });
  const box = await (await page.$(`[data-name="${name}"]`)).boundingBox();
  const cdp = await page.context().newCDPSession(page);
  const at = [{ x: box.x + box.width / 2, y: box.y + box.height / 2 }];
  await cdp.send('Input.dispatchTouchEvent', { type: 'touchStart', touchPoints: at });
  await page.waitForTimeout(ms);
  await cdp.send('Input.dispatchTouchEvent', { type: 'touchEnd', touchPoints: [] });
  await cdp.detach();
  await frames(page);
}

async function test(name, body) {
  try {
    await body();
    console.log(`ok: ${name}`);
  } catch (e) {
    failures++;
    console.error(`FAILED: ${name}\n${e.stack ?? e}`);
  }
}

await test('a classic game by taps, each screen drawn as the dump shows it', async () => {
  const page = await open(false);
  await checkScreen(page, 'volume warning');
  await shoot(page, 'volume-warning');
  await tap(page, 'volumeWarningButton');
  await page.evaluate(() => window.mafiaSkin.passTime(1));
  await frames(page);
  await checkScreen(page, 'main menu');
  await shoot(page, 'main-menu');
  await tap(page, 'GameUpdatesMenuClose');
  await page.evaluate(() => window.mafiaSkin.passTime(1));
  await page.waitForTimeout(100);
  assert.equal(await page.$('[data-name="gameUpdatesMenu"]'), null, 'the notice is gone');
  await tap(page, 'playButtonPressed');
  await checkScreen(page, 'mode chooser');
  await shoot(page, 'mode-chooser');
  await tap(page, 'ClassicPlayButton');
  await checkScreen(page, 'classic set-up');
  await shoot(page, 'classic-setup');
  const players = Number(await page.inputValue('[data-name="playerNumberInput"]'));
  assert.ok(players >= 4 && players <= 15, `the set-up opens with ${players} players`);
  await tap(page, 'StartGameClassicButton');
  await checkScreen(page, 'names');
  await shoot(page, 'names');
  // A name typed on the page is the core's: the dump reads it, and the hand-over names it.
  await page.fill('[data-name="playerNamesList[0].playerName"]', 'Zoë');
  assert.ok((await dump(page)).includes('playerNamesList[0].playerName: Zoë'), 'the name did not reach the core');
  await tap(page, 'PlayerNamesDecided');
  await page.evaluate(() => window.mafiaSkin.passTime(0.2));
  await frames(page);
  // Round the table: each player's hand-over, then his role on the card.
  for (let turn = 0; turn < 2 * players; turn++) {
    const lines = await checkScreen(page, `roles, turn ${turn}`);
    if (turn === 0) assert.ok(lines.includes('roleText: Pass the phone to Zoë.'), lines.join('\n'));
    assert.equal(lines.some((l) => l.startsWith('roleText: You are')), turn % 2 === 1,
                 `roles, turn ${turn}: the role is told on every second screen`);
    if (turn < 2) await shoot(page, `roles-${turn}`);
    await tap(page, 'roleBottomButton');
  }
  await page.evaluate(() => window.mafiaSkin.passTime(0.2));
  await frames(page);
  // The nights, mornings, days, votes and trials, to the end: the first player in each list is
  // chosen, the screen's own button pressed, the day's End Early held, and the time the night's
  // words take passed on the page's clock.
  const seen = new Set();
  let paused = false;
  for (let step = 0; ; step++) {
    assert.ok(step < 400, 'the game did not end');
    const lines = await checkScreen(page, `play, step ${step}`);
    const title = lines.find((l) => /^(choose|death|countdown|role)Title:/.test(l)) ?? '';
    if (!seen.has(title)) {
      seen.add(title);
      await shoot(page, `screen-${seen.size}`);
    }
    if (lines.includes('playAgainButton')) break;
    const entries = lines.filter((l) => l.startsWith('entry '));
    if (entries.length > 1 && !entries.slice(1).some((e) => e.endsWith('*'))) {
      await tap(page, 'chooseVoteDropdownContent[1]');
      continue;
    }
    const button = ['chooseBottomButton', 'deathBottomButton', 'countdownBottomButton']
      .find((b) => lines.includes(b));
    if (process.env.DEBUG) console.log(step, lines.filter((l) => /Text:/.test(l)).join(' / '), button);
    if (button === 'countdownBottomButton' && !paused) {
      // Once, on the first day: the pause over the game, and back to it.
      paused = true;
      await tap(page, 'PauseButton');
      const pause = await checkScreen(page, 'pause');
      assert.ok(pause.includes('UnPause') && pause.includes('pauseMenuQuit'), 'no pause menu');
      await shoot(page, 'pause');
      await tap(page, 'UnPause');
      await page.evaluate(() => window.mafiaSkin.passTime(0.1));
      await frames(page);
    } else if (button === 'countdownBottomButton') {
      // End Early cannot be undone: a tap only says to hold; a second's hold ends the day.
      await tap(page, button);
      assert.ok((await dump(page)).includes('countdownBottomButton'), 'a tap ended the day');
      assert.equal(await page.getAttribute(`[data-name="${button}"]`, 'data-hint'), 'Hold to confirm');
      await hold(page, button, 600);
      assert.ok((await dump(page)).includes('countdownBottomButton'), 'a short hold ended the day');
      await hold(page, button, 1100);
    } else if (button) {
      await tap(page, button);
      // Some screens give way on the tick after the press, as the driver's scenarios wait for.
      await page.evaluate(() => window.mafiaSkin.passTime(0.1));
      await frames(page);
    } else {
      await page.evaluate(() => window.mafiaSkin.passTime(1));
      await frames(page);
    }
  }
  for (const title of ['chooseTitle: Night', 'chooseTitle: Morning', 'deathTitle: Morning', 'countdownTitle: Day']) {
    assert.ok(seen.has(title), `the game never showed ${title}`);
  }
  assert.ok([...seen].some((t) => /vote to put on trial/.test(t)), 'no vote was shown');
  assert.ok([...seen].some((t) => /Win/.test(t)), 'no end was shown');
  assert.ok(paused, 'the game was never paused');
  await page.close();
});

await test('the three set-ups draw as the dump shows them, the focus on their first field', async () => {
  const page = await open();
  await tap(page, 'GameUpdatesMenuClose');
  await page.evaluate(() => window.mafiaSkin.passTime(1));
  await tap(page, 'playButtonPressed');
  for (const [mode, field] of [['Classic', 'playerNumberInput'], ['Modern', 'modernPlayerNumberInput'],
                               ['Randomizer', null]]) {
    await tap(page, `${mode}PlayButton`);
    const lines = await checkScreen(page, `${mode} set-up`);
    await shoot(page, `${mode.toLowerCase()}-setup`);
    const focused = await page.evaluate(() => document.activeElement?.dataset.name);
    if (field) assert.equal(focused, field, `${mode}: the focus`);
    else assert.ok(focused, `${mode}: nothing has the focus`);
    if (mode === 'Classic') {
      // A role is switched on and off again by taps on its row.
      for (const state of ['on', 'off']) {
        await tap(page, 'doctorToggle');
        assert.ok((await dump(page)).includes(`doctorToggle: ${state}`), `the Doctor is not ${state}`);
        await checkScreen(page, `Classic set-up, the Doctor ${state}`);
      }
    }
    const back = lines.find((l) => /^\S+Back$/.test(l));
    assert.ok(back, `${mode}: no way back`);
    await tap(page, back);
    await page.evaluate(() => window.mafiaSkin.passTime(1));
    await frames(page);
  }
  await page.close();
});

await test('a button takes no tap for half a second after it appears', async () => {
  const page = await open();
  await tap(page, 'GameUpdatesMenuClose');
  await page.evaluate(() => window.mafiaSkin.passTime(1));
  await tap(page, 'playButtonPressed');
  // Classic appears with the chooser: a tap at once is ignored, one after the guard is taken.
  await page.tap('[data-name="ClassicPlayButton"]');
  await page.waitForTimeout(50);
  assert.ok(await page.$('[data-name="ClassicPlayButton"]'), 'a guarded tap was taken');
  await page.waitForTimeout(550);
  await page.tap('[data-name="ClassicPlayButton"]');
  await page.waitForTimeout(50);
  assert.ok(await page.$('[data-name="StartGameClassicButton"]'), 'a tap after the guard was refused');
  await page.close();
});

await test('the role shows only while the card is held', async () => {
  const page = await open();
  for (const name of ['GameUpdatesMenuClose', 'playButtonPressed', 'ClassicPlayButton',
                      'StartGameClassicButton', 'PlayerNamesDecided']) {
    await tap(page, name);
  }
  await page.evaluate(() => window.mafiaSkin.passTime(0.2));
  await tap(page, 'roleBottomButton');
  const card = await page.waitForSelector('.reveal', { state: 'attached', timeout: 5000 });
  const role = await card.$('.role');
  assert.equal(await role.isVisible(), false, 'the role shows before the hold');
  const box = await card.boundingBox();
  const cdp = await page.context().newCDPSession(page);
  const at = [{ x: box.x + box.width / 2, y: box.y + box.height / 2 }];
  await cdp.send('Input.dispatchTouchEvent', { type: 'touchStart', touchPoints: at });
  await page.waitForTimeout(100);
  assert.equal(await role.isVisible(), true, 'the role is hidden while held');
  assert.match(await role.textContent(), /You are an? /);
  await shoot(page, 'reveal-held');
  await cdp.send('Input.dispatchTouchEvent', { type: 'touchEnd', touchPoints: [] });
  await page.waitForTimeout(100);
  assert.equal(await role.isVisible(), false, 'the role stays after the finger lifts');
  await page.close();
});

await test('the privacy policy opens the page the site ships', async () => {
  const page = await open();
  await tap(page, 'GameUpdatesMenuClose');
  await page.evaluate(() => window.mafiaSkin.passTime(1));
  const [popup] = await Promise.all([page.waitForEvent('popup'),
                                     tap(page, 'privacyPolicyButton')]);
  await popup.waitForLoadState();
  assert.match(popup.url(), /\/docs\/privacy-policy\.html$/);
  assert.match(await popup.title(), /privacy/i);
  await page.close();
});

await test('settings and how to play draw as the dump shows them', async () => {
  const page = await open();
  await tap(page, 'GameUpdatesMenuClose');
  await page.evaluate(() => window.mafiaSkin.passTime(1));
  await tap(page, 'settingsButton');
  await checkScreen(page, 'settings');
  await shoot(page, 'settings');
  // The slider is the core's: a value set on the page is the one the dump reads.
  await page.$eval('[data-name="voicesSlider"]', (el) => {
    el.value = '0.5';
    el.dispatchEvent(new Event('input', { bubbles: true }));
  });
  assert.ok((await dump(page)).includes('voicesSlider: 0.5'), 'the slider did not reach the core');
  await tap(page, 'settingsMenuBack');
  await page.evaluate(() => window.mafiaSkin.passTime(1));
  await tap(page, 'howToPlayButton');
  await checkScreen(page, 'how to play');
  await shoot(page, 'how-to-play');
  await page.close();
});

await browser.close();
await server.close();
if (failures > 0) {
  console.error(`${failures} failed`);
  process.exit(1);
}
