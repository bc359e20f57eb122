// web/tools/serve.mjs answers a phone on the network: the site's files under their types, and
// nothing outside the folder it was given, however the path is spelt.
import assert from "node:assert/strict";
import { mkdirSync, mkdtempSync, rmSync, writeFileSync } from "node:fs";
import { request } from "node:http";
import { tmpdir } from "node:os";
import { join } from "node:path";
import { after, before, test } from "node:test";
import { serve } from "./support.mjs";

let top;
let server;
let port;
before(async () => {
  top = mkdtempSync(join(tmpdir(), "mafia-serve-"));
  writeFileSync(join(top, "secret.txt"), "outside");
  mkdirSync(join(top, "site", "sub dir"), { recursive: true });
  writeFileSync(join(top, "site", "index.html"), "<p>index</p>");
  writeFileSync(join(top, "site", "core.wasm"), Buffer.from([0, 97, 115, 109, 1, 0, 0, 0]));
  writeFileSync(join(top, "site", "manifest.webmanifest"), "{}");
  writeFileSync(join(top, "site", "sub dir", "index.html"), "<p>sub</p>");
  server = await serve(join(top, "site"));
  port = new URL(server.url).port;
});
after(async () => {
  await server?.stop();
  rmSync(top, { recursive: true, force: true });
});

// A request with its path sent exactly as written (fetch would tidy the dots away).
function get(path, method = "GET") {
  return new Promise((done, fail) => {
    const sent = request({ host: "127.0.0.1", port, path, method }, (response) => {
      let body = "";
      response.on("data", (chunk) => (body += chunk));
      response.on("end", () => done({ status: response.statusCode, type: response.headers["content-type"], body }));
    });
    sent.on("error", fail);
    sent.end();
  });
}

const cases = [
  { path: "/", status: 200, type: "text/html; charset=utf-8", body: "<p>index</p>" },
  { path: "/sub%20dir/", status: 200, body: "<p>sub</p>" },
  { path: "/sub%20dir", status: 200, body: "<p>sub</p>" },
  { path: "/core.wasm?v=2", status: 200, type: "application/wasm" },
  { path: "/manifest.webmanifest", status: 200, type: "application/manifest+json" },
  { path: "/missing.js", status: 404 },
  { path: "/../secret.txt", status: 404 },
  { path: "/%2e%2e/secret.txt", status: 404 },
  { path: "/sub%20dir/..%2f..%2fsecret.txt", status: 404 },
  { path: "/%E0%A4%A", status: 404 },
  { path: "/index.html", method: "POST", status: 405 },
  { path: "/index.html", method: "HEAD", status: 200, body: "" },
];

test("serves the folder's files and nothing beside it", async () => {
  for (const { path, method, status, type, body } of cases) {
    const seen = await get(path, method);
    const what = `${method ?? "GET"} ${path}`;
    assert.equal(seen.status, status, what);
    if (type) assert.equal(seen.type, type, what);
    if (body !== undefined) assert.equal(seen.body, body, what);
    assert.doesNotMatch(seen.body, /outside/, what);
  }
});
