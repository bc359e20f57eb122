// Bundles the skin and gathers the site: node build.mjs [SITE] (default ../build/wasm/site).
// The wasm core must be built first (cmake --build --preset wasm); scripts/build-web does both.
import { build } from 'esbuild';
import { cpSync, existsSync, mkdirSync, readdirSync } from 'node:fs';
import { dirname, join, resolve } from 'node:path';
import { fileURLToPath } from 'node:url';

const web = dirname(fileURLToPath(import.meta.url));
const root = resolve(web, '..');
const site = resolve(process.argv[2] ?? join(root, 'build/wasm/site'));
const bindings = join(root, 'build/wasm/bindings');

mkdirSync(site, { recursive: true });
await build({
  entryPoints: [join(web, 'src/app/main.ts')],
  bundle: true,
  format: 'iife',
  target: 'es2020',
  minify: true,
  sourcemap: true,
  outfile: join(site, 'app.js'),
  logLevel: 'warning',
});
for (const name of readdirSync(join(web, 'static'))) {
  cpSync(join(web, 'static', name), join(site, name), { recursive: true });
}
for (const name of ['mafia-gm-core.js', 'mafia-gm-core.wasm']) {
  const from = join(bindings, name);
  if (!existsSync(from)) throw new Error(`${from} is missing: build the wasm preset first`);
  cpSync(from, join(site, name));
}
// The faces' layers, drawn from the same pictures as the desktop app's.
cpSync(join(root, 'app/assets/portrait'), join(site, 'portrait'), {
  recursive: true,
  filter: (from) => !from.endsWith('.md'),
});
// The pages the app opens (the privacy policy), the same as the desktop app ships.
cpSync(join(root, 'app/assets/docs'), join(site, 'docs'), {
  recursive: true,
  filter: (from) => !from.endsWith('.md'),
});
console.log(`site written to ${site}`);
