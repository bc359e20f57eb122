// setAwake in Debian's chromium, over a stand-in for navigator.wakeLock that records every call
// and can grant, refuse, be missing or answer late; the page's visibility is the stand-in's too.
import assert from "node:assert/strict";
import { mkdtempSync, rmSync } from "node:fs";
import { tmpdir } from "node:os";
import { join } from "node:path";
import { after, before, describe, test } from "node:test";
import * as esbuild from "esbuild";
import { launch, web } from "./support.mjs";

// Runs in the page before the module: navigator.wakeLock as the case wants it, and a page that
// hides and shows as the test says. A hidden page loses its lock, as in a real browser.
function standIn(mode) {
  const calls = [];
  const warnings = [];
  let visibility = "visible";
  const held = new Set();
  let answerLate = null;
  Object.defineProperty(document, "visibilityState", { get: () => visibility, configurable: true });
  const warn = console.warn.bind(console);
  console.warn = (...args) => {
    warnings.push(args.map(String).join(" "));
    warn(...args);
  };
  const makeLock = () => {
    const lock = new EventTarget();
    lock.released = false;
    lock.type = "screen";
    lock.release = async () => {
      if (lock.released) return;
      calls.push("release");
      lock.released = true;
      held.delete(lock);
      lock.dispatchEvent(new Event("release"));
    };
    held.add(lock);
    return lock;
  };
  const wakeLock = {
    request: (type) => {
      calls.push(`request ${type}`);
      if (mode === "refuse") return Promise.reject(new DOMException("not allowed", "NotAllowedError"));
      if (mode === "late") return new Promise((done) => (answerLate = () => done(makeLock())));
      return Promise.resolve(makeLock());
    },
  };
  Object.defineProperty(Navigator.prototype, "wakeLock", { value: mode === "missing" ? undefined : wakeLock, configurable: true });
  window.standIn = {
    calls,
    warnings,
    heldCount: () => held.size,
    answerLate: () => answerLate?.(),
    show: (shown) => {
      visibility = shown ? "visible" : "hidden";
      if (!shown) for (const lock of [...held]) lock.release();
      document.dispatchEvent(new Event("visibilitychange"));
    },
  };
}

let bundle;
let profile;
let context;
before(async () => {
  const built = await esbuild.build({
    entryPoints: [join(web, "src", "shell", "wakeLock.ts")],
    bundle: true, write: false, format: "iife", globalName: "shell", target: "es2020",
  });
  bundle = built.outputFiles[0].text;
  profile = mkdtempSync(join(tmpdir(), "mafia-wake-"));
  context = await launch(profile);
});
after(async () => {
  await context?.close();
  rmSync(profile, { recursive: true, force: true });
});

async function pageWith(t, mode) {
  const page = await context.newPage();
  const errors = [];
  page.on("pageerror", (error) => errors.push(String(error)));
  await page.setContent(`<script>(${standIn})(${JSON.stringify(mode)})</script><script>${bundle}</script>`);
  t.after(async () => {
    await page.close();
    assert.deepEqual(errors, [], "the page threw");
  });
  // Each step, then the promises it started settled, and what the stand-in saw so far.
  return async (step) => {
    await page.evaluate(step);
    return page.evaluate(() => new Promise((done) => setTimeout(() => done({
      calls: [...standIn.calls], warnings: standIn.warnings.length, held: standIn.heldCount() }), 20)));
  };
}

describe("the wake lock", () => {
  test("held from the first setAwake(true), asked once, let go on setAwake(false)", async (t) => {
    const step = await pageWith(t, "grant");
    assert.deepEqual(await step(() => shell.setAwake(false)), { calls: [], warnings: 0, held: 0 });
    assert.deepEqual(await step(() => shell.setAwake(true)), { calls: ["request screen"], warnings: 0, held: 1 });
    assert.deepEqual((await step(() => shell.setAwake(true))).calls, ["request screen"]);
    assert.deepEqual(await step(() => shell.setAwake(false)), { calls: ["request screen", "release"], warnings: 0, held: 0 });
    assert.deepEqual((await step(() => shell.setAwake(true))).calls, ["request screen", "release", "request screen"]);
  });

  test("taken again when the page comes back into view, and only while wanted", async (t) => {
    const step = await pageWith(t, "grant");
    await step(() => shell.setAwake(true));
    // Hidden, the browser drops it and nothing is asked of a hidden page.
    assert.deepEqual(await step(() => standIn.show(false)), { calls: ["request screen", "release"], warnings: 0, held: 0 });
    assert.deepEqual((await step(() => shell.setAwake(true))).calls, ["request screen", "release"]);
    assert.deepEqual(await step(() => standIn.show(true)), { calls: ["request screen", "release", "request screen"], warnings: 0, held: 1 });
    // Let go while hidden: coming back asks for nothing.
    await step(() => shell.setAwake(false));
    await step(() => standIn.show(false));
    assert.deepEqual(await step(() => standIn.show(true)), { calls: ["request screen", "release", "request screen", "release"], warnings: 0, held: 0 });
  });

  test("a lock that arrives after the game stopped wanting it is let go", async (t) => {
    const step = await pageWith(t, "late");
    assert.deepEqual((await step(() => shell.setAwake(true))).held, 0);
    await step(() => shell.setAwake(false));
    // Wanted again and dropped again while the first answer is still out: still one request.
    await step(() => { shell.setAwake(true); shell.setAwake(false); });
    assert.deepEqual(await step(() => standIn.answerLate()), { calls: ["request screen", "release"], warnings: 0, held: 0 });
  });

  const refusals = [
    { mode: "refuse", calls: ["request screen", "request screen", "request screen"] },
    { mode: "missing", calls: [] },
  ];
  for (const { mode, calls } of refusals) {
    test(`a browser that ${mode === "refuse" ? "refuses the lock" : "has none"} is told once, and the page goes on`, async (t) => {
      const step = await pageWith(t, mode);
      await step(() => shell.setAwake(true));
      await step(() => { standIn.show(false); standIn.show(true); });
      await step(() => shell.setAwake(false));
      assert.deepEqual(await step(() => shell.setAwake(true)), { calls, warnings: 1, held: 0 });
    });
  }
});
