// What the browser tests share: a site built into a scratch folder and served under a sub-path
// (the site must work under any path of any host), and Debian's chromium driven headless.
import { spawn } from "node:child_process";
import { createHash } from "node:crypto";
import { existsSync, mkdirSync, mkdtempSync, readFileSync, rmSync, writeFileSync } from "node:fs";
import { tmpdir } from "node:os";
import { dirname, join, resolve } from "node:path";
import { fileURLToPath } from "node:url";
import * as esbuild from "esbuild";
import { chromium } from "playwright-core";
import { buildServiceWorker } from "../shell.build.mjs";

export const web = resolve(dirname(fileURLToPath(import.meta.url)), "..");
export const root = resolve(web, "..");
const chromiumPath = process.env.MAFIA_CHROMIUM ?? "/usr/bin/chromium";
export const subPath = "/games/mafia gm/";

// A site in its own folder: the build's output, plus a small WebAssembly module down a folder
// whose name wants encoding, so the worker's list must reach into folders and quote names.
export async function buildSite() {
  const top = mkdtempSync(join(tmpdir(), "mafia-web-"));
  const served = join(top, "www");
  const site = join(served, ...subPath.split("/").filter(Boolean));
  await run(process.execPath, [join(web, "build.mjs"), "--site", site]);
  mkdirSync(join(site, "probe dir"), { recursive: true });
  // The smallest valid module: the magic number and version 1.
  writeFileSync(join(site, "probe dir", "empty module.wasm"), Buffer.from([0, 97, 115, 109, 1, 0, 0, 0]));
  // A page of the site that registers the worker as the skin does, and tells when
  // registerServiceWorker's hook hears of a waiting version.
  const probe = await esbuild.build({
    stdin: {
      contents: `import { registerServiceWorker } from "./register";
        window.updatesWaiting = 0;
        window.registered = registerServiceWorker({ onUpdateWaiting: () => window.updatesWaiting++ });`,
      resolveDir: join(web, "src", "shell"), loader: "ts",
    },
    bundle: true, write: false, format: "iife", target: "es2020",
  });
  writeFileSync(join(site, "register-probe.html"),
    `<!doctype html><title>probe</title><script>${probe.outputFiles[0].text}</script>`);
  const { files, version } = await buildServiceWorker(site);
  // Another page of the same host, outside the site's scope.
  writeFileSync(join(served, "index.html"), "<!doctype html><title>the host</title>");
  return { top, served, site, files, version, remove: () => rmSync(top, { recursive: true, force: true }) };
}

export function sha256(path) {
  return createHash("sha256").update(readFileSync(path)).digest("hex");
}

function run(command, args) {
  return new Promise((done, fail) => {
    const child = spawn(command, args, { stdio: ["ignore", "pipe", "pipe"] });
    let err = "";
    child.stderr.on("data", (chunk) => (err += chunk));
    child.on("exit", (code) => (code === 0 ? done() : fail(new Error(`${args[0]} failed: ${err}`))));
  });
}

// web/tools/serve.mjs on a free port of this machine, serving the folder above the site.
export async function serve(served, port = 0) {
  const child = spawn(process.execPath,
    [join(web, "tools", "serve.mjs"), served, "--port", String(port), "--host", "127.0.0.1"],
    { stdio: ["ignore", "pipe", "pipe"] });
  const address = await new Promise((done, fail) => {
    let out = "";
    child.stdout.on("data", (chunk) => {
      out += chunk;
      const found = out.match(/http:\/\/localhost:(\d+)\//);
      if (found) done(`http://127.0.0.1:${found[1]}`);
    });
    child.on("exit", (code) => fail(new Error(`serve.mjs exited with ${code}: ${out}`)));
  });
  return {
    url: address + encodeURI(subPath),
    stop: () => new Promise((done) => {
      if (child.exitCode !== null || child.signalCode !== null) return done();
      child.on("exit", done);
      child.kill();
    }),
  };
}

// A browser of its own with a fresh profile on disk: an incognito one (playwright's usual
// context) is never installable.
export async function launch(profile) {
  if (!existsSync(chromiumPath)) {
    throw new Error(`no chromium at ${chromiumPath} (scripts/setup installs Debian's chromium)`);
  }
  return chromium.launchPersistentContext(profile, { executablePath: chromiumPath, headless: true });
}

// Waits until the page is run by an active worker.
export async function waitControlled(page) {
  await page.evaluate(async () => {
    await navigator.serviceWorker.ready;
    if (navigator.serviceWorker.controller) return;
    await new Promise((done) => navigator.serviceWorker.addEventListener("controllerchange", done, { once: true }));
  });
}
