// The skin's frame loop: one crossing into the core a frame, and only while the game is not
// settled or just after an input. The core hands the shown objects back only when they changed.
import { Clock } from './clock';
import { Core, type Frame } from './core';
import { dispatch } from './events';
import { Renderer } from './render';

// Time spent on each frame's crossing, parse and drawing, for the page's own measurements.
interface Costs {
  frames: number;
  drawn: number;
  totalMs: number;
  maxMs: number;
  // The parts of totalMs: the call into the core, the JSON parse, the DOM update.
  callMs: number;
  parseMs: number;
  drawMs: number;
}

const noCosts = (): Costs =>
  ({ frames: 0, drawn: 0, totalMs: 0, maxMs: 0, callMs: 0, parseMs: 0, drawMs: 0 });

async function start(): Promise<void> {
  const core = await Core.load();
  const clock = new Clock();
  const costs = noCosts();
  // For measuring what the stamp saves: every frame handed the snapshot and drawn.
  let everyFrame = false;
  let seen = 0;
  let running = false;
  let last = 0;
  // Time not yet ticked: a tick is 1/60 s of game time.
  let carry = 0;
  let settled = false;

  const step = (ticks: number): void => {
    const began = performance.now();
    const text = core.frame(ticks, everyFrame ? 0 : seen);
    const called = performance.now();
    const frame = JSON.parse(text) as Frame;
    const parsed = performance.now();
    if (frame.shown) {
      renderer.draw(frame.shown);
      seen = frame.stamp;
      costs.drawn++;
    }
    settled = frame.settled;
    const ended = performance.now();
    if (frame.output) dispatch(frame.output);
    costs.callMs += called - began;
    costs.parseMs += parsed - called;
    costs.drawMs += ended - parsed;
    const spent = ended - began;
    costs.frames++;
    costs.totalMs += spent;
    costs.maxMs = Math.max(costs.maxMs, spent);
  };

  const tick = (): void => {
    const now = clock.now();
    carry += ((now - last) / 1000) * 60;
    last = now;
    const ticks = Math.floor(carry);
    carry -= ticks;
    step(ticks);
    if (settled) {
      running = false;
    } else {
      requestAnimationFrame(tick);
    }
  };

  // After an input: a settled game starts ticking again from now, not from when it settled.
  const wake = (): void => {
    if (running) return;
    running = true;
    last = clock.now();
    carry = 0;
    requestAnimationFrame(tick);
  };

  const sent = (taken: boolean): void => {
    if (!taken) console.warn(`refused: ${core.refusal()}`);
    step(0);
    wake();
  };

  const root = document.getElementById('app') as HTMLElement;
  const renderer = new Renderer(root, {
    click: (name) => sent(core.click(name)),
    type: (name, text) => sent(core.type(name, text)),
    toggle: (name, on) => sent(core.toggle(name, on)),
    slide: (name, value) => sent(core.slide(name, value)),
  }, clock);

  core.command('seed ' + ((Math.random() * 2 ** 31) >>> 0));
  step(0);
  wake();
  document.body.dataset.ready = 'true';

  // What the browser tests reach: the driver's commands on the same session (its dump is the
  // texts the screens must show), the costs, and the clock moved on as time passing would.
  Object.assign(window, {
    mafiaSkin: {
      command: (line: string) => core.command(line),
      output: () => core.output(),
      costs: () => ({ ...costs }),
      resetCosts: () => Object.assign(costs, noCosts()),
      drawEveryFrame: (on: boolean) => {
        everyFrame = on;
      },
      running: () => running,
      now: () => clock.now(),
      passTime: (seconds: number) => {
        wake();
        clock.advance(seconds * 1000);
      },
    },
  });
}

void start();
