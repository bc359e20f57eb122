// node measure.mjs SITE: the cost of the skin's frame (the call into the core, the JSON parse
// and the DOM update) at 15 players in headless Chromium with the CPU slowed 4x, on the day's
// timer (15 seats, a text that changes once a second) and a night's list of 15. Each screen is
// measured twice: with the change stamp, and with the snapshot parsed and drawn every frame.
import { chromium } from 'playwright-core';
import { resolve } from 'node:path';
import { serve } from '../tools/serve.mjs';

const site = resolve(process.argv[2] ?? 'build/wasm/site');
const seconds = Number(process.env.MEASURE_SECONDS ?? 5);
const server = await serve(site);
const browser = await chromium.launch({ executablePath: '/usr/bin/chromium', args: ['--no-sandbox'] });
const page = await browser.newPage({ viewport: { width: 390, height: 844 }, hasTouch: true, isMobile: true });
await page.goto(server.url);
await page.waitForSelector('body[data-ready=true]');
const skin = (f, arg) => page.evaluate(f, arg);
const run = (lines) => skin((ls) => { for (const l of ls) window.mafiaSkin.command(l); window.mafiaSkin.passTime(0); }, lines);

// Straight to the first night's list through the driver's commands on the page's session.
await run(['click volumeWarningButton', 'wait 1', 'click GameUpdatesMenuClose', 'wait 1', 'click playButtonPressed', 'click ClassicPlayButton',
  'type playerNumberInput 15', 'type mafiaNumberInput 3', 'click StartGameClassicButton',
  'click PlayerNamesDecided', 'wait 0.1', ...Array(30).fill('click roleBottomButton'), 'wait 0.1', 'wait 7']);
const cdp = await page.context().newCDPSession(page);
await cdp.send('Emulation.setCPUThrottlingRate', { rate: 4 });

// A settled screen runs no frames; what it costs is each input's: 20 choices of an entry.
async function choose() {
  for (let i = 0; i < 20; i++) {
    await skin((k) => document.querySelectorAll('.list .toggle input')[k].click(), 1 + (i % 5));
    await page.waitForTimeout(50);
  }
}

async function measure(what, act) {
  for (const every of [false, true]) {
    await skin((on) => { window.mafiaSkin.drawEveryFrame(on); window.mafiaSkin.resetCosts(); window.mafiaSkin.passTime(0); }, every);
    if (act) await act(); else await page.waitForTimeout(seconds * 1000);
    const c = await skin(() => window.mafiaSkin.costs());
    const per = (ms) => (ms / c.frames).toFixed(3);
    console.log(`${what}, ${every ? 'snapshot every frame' : 'change stamp'}: ${c.frames} frames, ` +
      `${c.drawn} drawn, ${per(c.totalMs)} ms a frame (call ${per(c.callMs)}, parse ${per(c.parseMs)}, ` +
      `draw ${per(c.drawMs)}), worst ${c.maxMs.toFixed(2)} ms`);
  }
}

await page.waitForSelector('.list .toggle');
const entries = await page.locator('.list .toggle').count();
await measure(`night list of ${entries} entries, 20 choices`, choose);
await run(['pick 1', 'click chooseBottomButton', 'wait 10', 'click deathBottomButton', 'wait 0.1',
  'click deathBottomButton', 'wait 0.1']);
await page.waitForSelector('[data-name="countdownSeats"]');
const seats = await page.locator('[data-name^="countdownSeats["][data-name$="].face"]').count();
await measure(`day timer with ${seats} seats`);
await browser.close();
await server.close();
