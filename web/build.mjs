// Writes the site, build/wasm/site/: the page and its static files with the icons, the skin's
// bundle, the theme, the core built for WebAssembly, what the page draws and plays (the faces'
// layers, the pages the app opens, the narration and the music) and, last, the service worker
// that lists them all. The wasm core is built first (cmake --build --preset wasm);
// scripts/build-web does both.
//
//   node web/build.mjs [--site DIR | DIR]
import { build } from "esbuild";
import { cpSync, existsSync, mkdirSync } from "node:fs";
import { dirname, join, resolve } from "node:path";
import { fileURLToPath } from "node:url";
import {
  buildPlaceholderScript, buildServiceWorker, buildShellFiles, defaultSite,
} from "./shell.build.mjs";
import { writeTheme } from "./tools/theme.mjs";

const web = dirname(fileURLToPath(import.meta.url));
const root = resolve(web, "..");
const args = process.argv.slice(2);
const at = args.indexOf("--site");
const site = resolve(at >= 0 ? args[at + 1] : (args[0] ?? defaultSite));
const bindings = join(root, "build", "wasm", "bindings");

mkdirSync(site, { recursive: true });
buildShellFiles(site);
writeTheme(site);
await build({
  entryPoints: [join(web, "src", "app", "main.ts")],
  bundle: true,
  format: "iife",
  target: "es2020",
  minify: true,
  sourcemap: true,
  outfile: join(site, "app.js"),
  logLevel: "warning",
});
// The service worker's registration, the page's one module script.
await buildPlaceholderScript(site);
// The core, as the wasm preset built it (scripts/build-web builds it first). The shell's own
// tests build sites that need no game, so a core not built yet is said and left out.
for (const name of ["mafia-gm-core.js", "mafia-gm-core.wasm"]) {
  const from = join(bindings, name);
  if (existsSync(from)) cpSync(from, join(site, name));
  else console.warn(`build: ${from} is not built yet; the site has no game without it`);
}
const notes = (from) => !from.endsWith(".md");
// The faces' layers and the pages the app opens, the same as the desktop app ships.
cpSync(join(root, "app", "assets", "portrait"), join(site, "portrait"), { recursive: true, filter: notes });
cpSync(join(root, "app", "assets", "docs"), join(site, "docs"), { recursive: true, filter: notes });
// The narration and the music in both formats, where the sound looks for them.
for (const kind of ["voice", "music"]) {
  cpSync(join(root, "app", "assets", kind), join(site, "assets", kind), { recursive: true, filter: notes });
}
const { files, version } = await buildServiceWorker(site);
console.log(`build: ${files.length} files in ${site}, version ${version}`);
