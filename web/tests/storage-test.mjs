// The web app's storage in a real browser: a game played to the middle of a night survives the
// browser being killed (SIGKILL to its whole process group, no polite close) both long after an
// input and right after one, and is offered and resumed, paused, where it was, on the same
// profile; while one tab holds the data a second is refused, says so, and keeps nothing; and
// the data deleted under a game is told as a journal that can no longer be kept.
// Usage: node storage-test.mjs SOURCE_DIR BUILD_WASM_DIR
import { spawn } from "node:child_process";
import { existsSync, mkdtempSync, readFileSync, rmSync } from "node:fs";
import { createServer } from "node:http";
import { createRequire } from "node:module";
import { tmpdir } from "node:os";
import { join } from "node:path";

const [sourceDir, wasmDir] = process.argv.slice(2);
const chromiumPath = process.env.CHROMIUM ?? "/usr/bin/chromium";
const failures = [];
const check = (ok, what) => {
  if (!ok) failures.push(what);
  return ok;
};
const stop = (message) => {
  console.error(`FAIL: ${message}`);
  process.exit(1);
};

// Missing pieces fail the test: scripts/setup installs chromium, and npm ci the packages.
if (!existsSync(chromiumPath)) stop(`no chromium at ${chromiumPath} (scripts/setup installs it)`);
const coreJs = join(wasmDir, "bindings", "mafia-gm-core.js");
if (!existsSync(coreJs)) stop(`no ${coreJs} (cmake --build --preset wasm)`);
const require = createRequire(join(sourceDir, "web", "package.json"));
let chromium;
let esbuild;
try {
  ({ chromium } = require("playwright-core"));
  esbuild = require("esbuild");
} catch {
  stop("web/node_modules is missing its packages (cd web && npm ci)");
}

const storageJs = esbuild.buildSync({
  entryPoints: [join(sourceDir, "web", "src", "shell", "storage.ts")],
  bundle: true,
  format: "esm",
  write: false,
}).outputFiles[0].text;
const files = {
  "/storage.html": ["text/html", readFileSync(join(sourceDir, "web", "tests", "storage.html"))],
  "/storage.js": ["text/javascript", storageJs],
  "/mafia-gm-core.js": ["text/javascript", readFileSync(coreJs)],
  "/mafia-gm-core.wasm": [
    "application/wasm",
    readFileSync(join(wasmDir, "bindings", "mafia-gm-core.wasm")),
  ],
};
const server = createServer((request, response) => {
  const file = files[new URL(request.url, "http://here").pathname];
  response.writeHead(file ? 200 : 404, { "content-type": file ? file[0] : "text/plain" });
  response.end(file ? file[1] : "");
});
await new Promise((resolve) => server.listen(0, "127.0.0.1", resolve));
const pageUrl = `http://127.0.0.1:${server.address().port}/storage.html`;

const profile = mkdtempSync(join(tmpdir(), "mafia-gm-storage-"));
let running = null;

// Chromium on the test's profile, reached over DevTools, in a process group of its own so that
// a kill takes the whole browser at once.
async function startBrowser() {
  const child = spawn(
    chromiumPath,
    [
      "--headless=new",
      "--no-sandbox",
      "--no-first-run",
      "--remote-debugging-port=0",
      `--user-data-dir=${profile}`,
      "about:blank",
    ],
    { detached: true, stdio: ["ignore", "ignore", "pipe"] },
  );
  const endpoint = await new Promise((resolve, reject) => {
    let said = "";
    const timer = setTimeout(() => reject(new Error(`chromium did not start: ${said}`)), 20000);
    child.stderr.on("data", (data) => {
      said += data;
      const found = /DevTools listening on (ws:\/\/\S+)/.exec(said);
      if (found) {
        clearTimeout(timer);
        resolve(found[1]);
      }
    });
    child.on("exit", (code) => reject(new Error(`chromium exited with ${code}: ${said}`)));
  });
  const browser = await chromium.connectOverCDP(endpoint);
  running = { child, browser };
  return browser.contexts()[0];
}

async function killBrowser() {
  const { child } = running;
  running = null;
  const exited = new Promise((resolve) => child.on("exit", resolve));
  process.kill(-child.pid, "SIGKILL");
  await exited;
}

async function openTab(context) {
  const page = await context.newPage();
  page.on("pageerror", (error) => failures.push(`the page threw: ${error.message}`));
  await page.goto(pageUrl);
  await page.waitForFunction(() => document.title === "ready", null, { timeout: 20000 });
  return page;
}

const send = (page, line) => page.evaluate((l) => window.harness.send(l), line);
const shown = (page) => page.evaluate(() => window.harness.snapshot().map((o) => o.name));
async function play(page, lines) {
  for (const line of lines) {
    const answer = await send(page, line);
    if (!check(answer.taken && answer.kept, `"${line}" not taken and kept: ${answer.output}`)) {
      return false;
    }
  }
  return true;
}
// Where the game is: the driver's state line and everything shown, with the picks marked.
async function state(page) {
  return page.evaluate(async () => {
    const said = (await window.harness.send("state")).output;
    return said + (await window.harness.send("dump")).output;
  });
}

// A classic game of four, to the Mafia's choice in the first night, an entry picked.
const toMidNight = [
  "seed 1",
  "click playButtonPressed",
  "click ClassicPlayButton",
  "type playerNumberInput 4",
  "type mafiaNumberInput 2",
  "type timeNumberInput 1",
  "click StartGameClassicButton",
  "type playerNamesList[0].playerName Ann",
  "click PlayerNamesDecided",
  "wait 0.1",
  ...Array(8).fill("click roleBottomButton"),
  "wait 7.1",
  "pick 2",
];

// After a restart: the offer, and the game resumed paused with the state it had.
async function resumes(context, expected, when) {
  const page = await openTab(context);
  const menu = await shown(page);
  if (!check(menu.includes("resumeGameButton"), `${when}: no Resume game offered: ${menu}`)) {
    return page;
  }
  check((await send(page, "click resumeGameButton")).taken, `${when}: resume refused`);
  check((await shown(page)).includes("UnPause"), `${when}: the game did not open paused`);
  // As the table does: on with the game, and the cover that a resumed night opens under off.
  check((await send(page, "click UnPause")).taken, `${when}: could not go on`);
  check((await send(page, "click coverButton")).taken, `${when}: no cover to take off`);
  const now = await state(page);
  check(now === expected, `${when}: resumed elsewhere:\n${expected}\n---\n${now}`);
  return page;
}

const started = Date.now();
try {
  let context = await startBrowser();
  let page = await openTab(context);
  check(await page.evaluate(() => window.harness.held), "the first tab did not get the hold");
  if (await play(page, toMidNight)) {
    const atNight = await state(page);
    // Long after the last input: the browser has had every chance to save.
    await page.waitForTimeout(2000);
    await killBrowser();

    context = await startBrowser();
    page = await resumes(context, atNight, "killed long after an input");

    // Right after one: the pick is answered once kept, and the kill follows at once.
    const picked = await page.evaluate(async () => {
      const pick = await window.harness.send("pick 1");
      if (!pick.taken || !pick.kept) return `pick 1 not taken and kept: ${pick.output}`;
      const said = (await window.harness.send("state")).output;
      return said + (await window.harness.send("dump")).output;
    });
    await killBrowser();
    check(picked !== atNight, "the last pick changed nothing to check");

    context = await startBrowser();
    page = await resumes(context, picked, "killed right after an input");

    // A second tab while the first holds the data: refused, as a second copy of the app is.
    const second = await openTab(context);
    check(!(await second.evaluate(() => window.harness.held)), "a second tab got the hold");
    const secondShows = await shown(second);
    check(secondShows.includes("folderHeldOffer"), `the second tab did not say: ${secondShows}`);
    check(!secondShows.includes("resumeGameButton"), "the second tab offered the game");
    check(await page.evaluate(() => window.harness.held), "the first tab lost the hold");

    // What is played in the second tab is kept nowhere: the first tab's game is still the one
    // kept, there to resume after the next kill.
    check((await send(second, "click folderHeldPlay")).taken, "the second tab could not play");
    await play(second, toMidNight.slice(0, 9));
    await killBrowser();
    context = await startBrowser();
    page = await resumes(context, picked, "killed after a second tab played");

    // The site's data deleted under the game: the next input is not kept, and the core says
    // so on the pause screen.
    await page.evaluate(
      () =>
        new Promise((resolve, reject) => {
          const request = indexedDB.deleteDatabase("mafia-gm");
          request.onsuccess = resolve;
          request.onerror = () => reject(request.error);
          request.onblocked = () => reject(new Error("the page kept the database open"));
        }),
    );
    const unkept = await send(page, "pick 2");
    check(unkept.taken && !unkept.kept, `an input after the deletion: ${JSON.stringify(unkept)}`);
    const told = await shown(page);
    check(told.includes("journalStoppedText"), `the loss was not said: ${told}`);
  }
} catch (error) {
  failures.push(`the run broke: ${error.stack ?? error}`);
} finally {
  if (running) await killBrowser();
  server.close();
  rmSync(profile, { recursive: true, force: true });
}

for (const failure of failures) console.error(`FAIL: ${failure}`);
console.log(`storage: ${failures.length ? "failed" : "kept"} in ${Date.now() - started} ms`);
process.exit(failures.length ? 1 : 0);
