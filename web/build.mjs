// Writes the site, build/wasm/site/: the core built for WebAssembly, the static files, the
// page's script and, last, the service worker that lists them all. A first, small form that the
// skin's bundling fills in; the shell's part lives in shell.build.mjs.
//
//   node web/build.mjs [--site DIR]
import { copyFileSync, existsSync, mkdirSync, readFileSync } from "node:fs";
import { dirname, join, resolve } from "node:path";
import { fileURLToPath } from "node:url";
import {
  buildPlaceholderScript, buildServiceWorker, buildShellFiles, defaultSite,
} from "./shell.build.mjs";

const root = resolve(dirname(fileURLToPath(import.meta.url)), "..");
const args = process.argv.slice(2);
const at = args.indexOf("--site");
const site = at >= 0 ? resolve(args[at + 1]) : defaultSite;

mkdirSync(site, { recursive: true });
buildShellFiles(site);
// The core, when the wasm preset has built it (cmake --build --preset wasm).
for (const name of ["mafia-gm-core.js", "mafia-gm-core.wasm"]) {
  const built = join(root, "build", "wasm", "bindings", name);
  if (existsSync(built)) copyFileSync(built, join(site, name));
}
if (readFileSync(join(site, "index.html"), "utf8").includes('src="shell.js"')) {
  await buildPlaceholderScript(site);
}
const { files, version } = await buildServiceWorker(site);
console.log(`build: ${files.length} files in ${site}, version ${version}`);
