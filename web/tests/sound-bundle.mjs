// Bundles web/src/sound for a test with the esbuild of web/node_modules (npm ci in web/).
import { createRequire } from 'node:module';
import { fileURLToPath } from 'node:url';
import path from 'node:path';

export const webDir = path.resolve(path.dirname(fileURLToPath(import.meta.url)), '..');
export const rootDir = path.resolve(webDir, '..');

export function requireFromWeb(name) {
  const require = createRequire(path.join(webDir, 'package.json'));
  try {
    return require(name);
  } catch (error) {
    throw new Error(`${name} is not installed in web/: run 'npm ci' there (${error.message})`);
  }
}

/** The sound module as one ES module text, for node (import from a data: URL) or a page. */
export async function bundleSound() {
  const esbuild = requireFromWeb('esbuild');
  const result = await esbuild.build({
    entryPoints: [path.join(webDir, 'src/sound/index.ts')],
    bundle: true,
    format: 'esm',
    target: 'es2020',
    write: false,
    logLevel: 'silent',
  });
  return result.outputFiles[0].text;
}
