// The site installs, plays offline after one visit and takes a new version on its next start,
// in Debian's chromium, served from this machine under a sub-path.
import assert from "node:assert/strict";
import { readFileSync, writeFileSync } from "node:fs";
import { join } from "node:path";
import { describe, test } from "node:test";
import { buildServiceWorker } from "../shell.build.mjs";
import { buildSite, launch, root, serve, sha256, waitControlled } from "./support.mjs";

// Each test its own site, server and browser profile, so no cache or worker carries over.
async function fresh(t) {
  const site = await buildSite();
  const server = await serve(site.served);
  const context = await launch(join(site.top, "profile"));
  t.after(async () => {
    await context.close();
    await server.stop();
    site.remove();
  });
  return { site, server, context };
}

describe("installing", () => {
  test("chromium finds nothing in the way of installing the site", async (t) => {
    const { server, context } = await fresh(t);
    const page = await context.newPage();
    await page.goto(server.url);
    await waitControlled(page);
    const cdp = await context.newCDPSession(page);
    const { installabilityErrors } = await cdp.send("Page.getInstallabilityErrors");
    assert.deepEqual(installabilityErrors, []);
    const manifest = await cdp.send("Page.getAppManifest");
    assert.deepEqual(manifest.errors, []);
    assert.equal(new URL(manifest.url).pathname, new URL(server.url).pathname + "manifest.webmanifest");
  });

  test("the icons are the sizes the manifest says, the maskable and iPhone ones without holes", async (t) => {
    const { server, context } = await fresh(t);
    const page = await context.newPage();
    await page.goto(server.url);
    const manifest = await (await page.request.get(server.url + "manifest.webmanifest")).json();
    const declared = manifest.icons.map((icon) => ({ src: icon.src, size: Number(icon.sizes.split("x")[0]), purpose: icon.purpose }));
    declared.push({ src: "icons/apple-touch-icon.png", size: 180, purpose: "apple-touch" });
    assert.ok(declared.some((icon) => icon.purpose === "maskable" && icon.size >= 512));
    for (const icon of declared) {
      // Its size and the opacity of a corner and of the middle, read back through a canvas.
      const seen = await page.evaluate(async (src) => {
        const image = new Image();
        image.src = src;
        await image.decode();
        const canvas = new OffscreenCanvas(image.naturalWidth, image.naturalHeight);
        const draw = canvas.getContext("2d");
        draw.drawImage(image, 0, 0);
        const alpha = (x, y) => draw.getImageData(x, y, 1, 1).data[3];
        // The brightest channel of any pixel outside the middle 80% circle, which a launcher
        // may crop away: only the dark tile may be there.
        const size = image.naturalWidth;
        const pixels = draw.getImageData(0, 0, size, size).data;
        let outside = 0;
        for (let y = 0; y < size; y++) {
          for (let x = 0; x < size; x++) {
            if (Math.hypot(x + 0.5 - size / 2, y + 0.5 - size / 2) <= 0.4 * size) continue;
            const at = (y * size + x) * 4;
            if (pixels[at + 3] > 0) outside = Math.max(outside, pixels[at], pixels[at + 1], pixels[at + 2]);
          }
        }
        return { width: image.naturalWidth, height: image.naturalHeight, corner: alpha(0, 0),
          middle: alpha(size >> 1, size >> 1), outside };
      }, icon.src);
      assert.equal(seen.width, icon.size, icon.src);
      assert.equal(seen.height, icon.size, icon.src);
      assert.equal(seen.middle, 255, icon.src);
      // A launcher crops a maskable icon to any shape and iOS paints holes black: both must be
      // full to the corner. The plain icons keep the tile's rounded corners.
      assert.equal(seen.corner, icon.purpose === "any" ? 0 : 255, icon.src);
      if (icon.purpose === "maskable") assert.ok(seen.outside < 0x30, `${icon.src}: the picture reaches past the safe zone`);
    }
  });

  test("the manifest is in the app's own colours and works under any path", () => {
    const theme = JSON.parse(readFileSync(join(root, "app", "theme", "theme.json"), "utf8"));
    const background = theme.colours.find((colour) => colour.name === "background").value;
    const manifest = JSON.parse(readFileSync(join(root, "web", "static", "manifest.webmanifest"), "utf8"));
    assert.equal(manifest.theme_color, background);
    assert.equal(manifest.background_color, background);
    assert.equal(manifest.display, "standalone");
    for (const url of [manifest.start_url, manifest.scope, ...manifest.icons.map((icon) => icon.src)]) {
      assert.doesNotMatch(url, /^(\/|[a-z]+:)/, `${url} must be relative`);
    }
  });
});

describe("offline", () => {
  test("after one visit, with the server gone, every file of the site comes from the cache", async (t) => {
    const { site, server, context } = await fresh(t);
    const page = await context.newPage();
    await page.goto(server.url);
    await waitControlled(page);
    await server.stop();

    await page.reload();
    assert.equal(await page.title(), "Mafia GM");
    const expected = Object.fromEntries(site.files.map((file) => [file, sha256(join(site.site, decodeURIComponent(file)))]));
    const seen = await page.evaluate(async (files) => {
      const hex = (buffer) => [...new Uint8Array(buffer)].map((b) => b.toString(16).padStart(2, "0")).join("");
      const out = {};
      for (const file of files) {
        const response = await fetch(file);
        out[file] = response.ok ? hex(await crypto.subtle.digest("SHA-256", await response.arrayBuffer())) : `HTTP ${response.status}`;
      }
      return out;
    }, site.files);
    assert.deepEqual(seen, expected);
    // The folder's own address is its index.html, and WebAssembly still streams from the cache,
    // which it does only under its own type.
    const offline = await page.evaluate(async () => {
      const index = await (await fetch("./")).text();
      const { instance } = await WebAssembly.instantiateStreaming(fetch("probe%20dir/empty%20module.wasm"));
      return { index, exports: Object.keys(instance.exports).length };
    });
    assert.match(offline.index, /<title>Mafia GM<\/title>/);
    assert.equal(offline.exports, 0);
  });
});

describe("a new version", () => {
  test("a rebuild of the same files is the same worker", async (t) => {
    const { site } = await fresh(t);
    const before = sha256(join(site.site, "sw.js"));
    const again = await buildServiceWorker(site.site);
    assert.equal(again.version, site.version);
    assert.equal(sha256(join(site.site, "sw.js")), before);
  });

  test("waits beside the running game and takes over on the next start, dropping the old cache", async (t) => {
    const { site, server, context } = await fresh(t);
    const page = await context.newPage();
    await page.goto(server.url + "register-probe.html");
    await waitControlled(page);
    const oldIndex = readFileSync(join(site.site, "index.html"), "utf8");
    assert.deepEqual(await page.evaluate(() => caches.keys()), [`mafia-gm-${site.version}`]);

    writeFileSync(join(site.site, "index.html"), oldIndex.replace("</main>", "</main><p id=\"next\">next</p>"));
    const next = await buildServiceWorker(site.site);
    assert.notEqual(next.version, site.version);

    // The running page hears of the new worker; it installs and waits, and the page's files
    // are still the ones it started with.
    const during = await page.evaluate(async () => {
      const registration = await navigator.serviceWorker.getRegistration();
      await registration.update();
      const worker = registration.installing ?? registration.waiting;
      if (worker.state !== "installed") {
        await new Promise((done) => worker.addEventListener("statechange", () => worker.state === "installed" && done()));
      }
      return { waiting: !!registration.waiting, caches: (await caches.keys()).sort(),
        index: await (await fetch("index.html")).text() };
    });
    assert.equal(during.waiting, true);
    await page.waitForFunction(() => window.updatesWaiting > 0, null, { timeout: 5000 });
    assert.equal(await page.evaluate(() => window.updatesWaiting), 1, "registerServiceWorker's hook hears of it once");
    assert.deepEqual(during.caches, [`mafia-gm-${next.version}`, `mafia-gm-${site.version}`].sort());
    assert.equal(during.index, oldIndex);
    await page.reload();
    assert.equal(await page.locator("#next").count(), 0, "a reload is not a new start: no files swapped under it");

    // The app closed, and opened again once the browser has let the new version in: a page of
    // the same host outside the site watches for it.
    await page.close();
    const watcher = await context.newPage();
    await watcher.goto(new URL("/", server.url).href);
    await watcher.waitForFunction(async (scope) => {
      const registration = await navigator.serviceWorker.getRegistration(scope);
      return !registration.waiting && registration.active?.state === "activated";
    }, server.url);
    await watcher.close();
    const reopened = await context.newPage();
    await reopened.goto(server.url);
    await waitControlled(reopened);
    await reopened.waitForFunction((name) => caches.keys().then((keys) => keys.length === 1 && keys[0] === name), `mafia-gm-${next.version}`);
    assert.equal(await reopened.locator("#next").textContent(), "next");
    assert.deepEqual(await reopened.evaluate(() => caches.keys()), [`mafia-gm-${next.version}`]);
  });
});
