// The shell's part of the site: the icons rendered from the one SVG, the static files, and the
// service worker with the list of the site's files and their hash written into it.
//
//   node web/shell.build.mjs [--site DIR] [--worker-only]
//
// build.mjs calls buildShellFiles() before it writes the rest and buildServiceWorker() once
// everything else is in place, since the worker must list every file of the finished site.
// Run by hand it does both on DIR (build/wasm/site unless told); --worker-only lists DIR again
// as it stands, as after a change to one of its files.
import { execFileSync } from "node:child_process";
import { createHash } from "node:crypto";
import { cpSync, mkdirSync, readdirSync, readFileSync, statSync } from "node:fs";
import { dirname, join, relative, resolve, sep } from "node:path";
import { fileURLToPath } from "node:url";
import * as esbuild from "esbuild";

const web = dirname(fileURLToPath(import.meta.url));
const root = resolve(web, "..");
export const defaultSite = join(root, "build", "wasm", "site");
const iconSource = join(root, "app", "assets", "icon", "mafia-gm.svg");
// The tile's edge colour, Theme.qml's background: what the maskable and the iPhone icons stand
// on, so that the padding round the tile does not show.
const iconBackground = "#101119";

// Every icon a phone asks for, rendered from the one picture. A maskable icon is cropped to a
// circle of 80% of its width by the launcher, so the picture is drawn at 80% in the middle.
const icons = [
  { file: "icon-192.png", size: 192 },
  { file: "icon-512.png", size: 512 },
  { file: "icon-maskable-512.png", size: 512, scale: 0.8, background: iconBackground },
  // iOS draws transparency black and rounds the corners itself.
  { file: "apple-touch-icon.png", size: 180, background: iconBackground },
];

function renderIcons(site) {
  const out = join(site, "icons");
  mkdirSync(out, { recursive: true });
  for (const icon of icons) {
    const drawn = Math.round(icon.size * (icon.scale ?? 1));
    const margin = (icon.size - drawn) / 2;
    const args = ["-w", drawn, "-h", drawn, "--page-width", icon.size, "--page-height", icon.size,
      "--left", margin, "--top", margin];
    if (icon.background) args.push("-b", icon.background);
    args.push("-o", join(out, icon.file), iconSource);
    try {
      execFileSync("rsvg-convert", args.map(String), { stdio: ["ignore", "ignore", "pipe"] });
    } catch (error) {
      throw new Error(`rsvg-convert failed on ${icon.file} (scripts/setup installs librsvg2-bin): ` +
        `${error.stderr ?? error.message}`);
    }
  }
}

// The static files and the icons.
export function buildShellFiles(site = defaultSite) {
  mkdirSync(site, { recursive: true });
  cpSync(join(web, "static"), site, { recursive: true });
  renderIcons(site);
}

// The page's script for the placeholder index.html, while the skin has none of its own.
export async function buildPlaceholderScript(site = defaultSite) {
  await esbuild.build({
    entryPoints: [join(web, "src", "shell", "placeholder.ts")],
    outfile: join(site, "shell.js"),
    bundle: true,
    format: "esm",
    target: "es2020",
    logLevel: "warning",
  });
}

function listFiles(dir) {
  const files = [];
  for (const name of readdirSync(dir).sort()) {
    const path = join(dir, name);
    if (statSync(path).isDirectory()) files.push(...listFiles(path));
    else files.push(path);
  }
  return files;
}

// The site's files as the worker fetches them (relative to it, each segment URL-encoded) and
// the hash of their names and bytes: the cache's version.
export function siteManifest(site = defaultSite) {
  const files = [];
  const hash = createHash("sha256");
  for (const path of listFiles(site)) {
    const name = relative(site, path).split(sep).join("/");
    if (name === "sw.js") continue;
    files.push(name.split("/").map(encodeURIComponent).join("/"));
    hash.update(name).update("\0").update(readFileSync(path)).update("\0");
  }
  return { files, version: hash.digest("hex").slice(0, 16) };
}

export async function buildServiceWorker(site = defaultSite) {
  const { files, version } = siteManifest(site);
  if (!files.includes("index.html")) throw new Error(`no index.html in ${site}`);
  await esbuild.build({
    entryPoints: [join(web, "src", "shell", "sw.ts")],
    outfile: join(site, "sw.js"),
    bundle: true,
    format: "iife",
    target: "es2020",
    define: { SITE_FILES: JSON.stringify(files), SITE_VERSION: JSON.stringify(version) },
    logLevel: "warning",
  });
  return { files, version };
}

if (process.argv[1] && resolve(process.argv[1]) === fileURLToPath(import.meta.url)) {
  const args = process.argv.slice(2);
  const at = args.indexOf("--site");
  const site = at >= 0 ? resolve(args[at + 1]) : defaultSite;
  if (!args.includes("--worker-only")) {
    buildShellFiles(site);
    if (readFileSync(join(site, "index.html"), "utf8").includes('src="shell.js"')) {
      await buildPlaceholderScript(site);
    }
  }
  const { files, version } = await buildServiceWorker(site);
  console.log(`shell: ${files.length} files in ${site}, version ${version}`);
}
