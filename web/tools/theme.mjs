// Writes the web skin's theme from app/theme/theme.json, the file the Qt app's Theme.qml is made
// from too, so that both skins draw with the same colours and sizes:
//   theme.css   the colours and the font as custom properties on :root (--accent, --fontFamily),
//               and every size as it is at scale 1 (--fontBody: 19px);
//   theme.js    the same values for scripts, the window's scale by the app's rule, and
//               applyTheme(), which sets the sizes' properties for a window's size;
//   theme.d.ts  their types, for TypeScript.
//
//   node web/tools/theme.mjs [OUTDIR [THEMEFILE]]    (OUTDIR defaults to build/wasm/site)
// or from a build script: import { writeTheme } from "./tools/theme.mjs"; writeTheme(dir).
import { mkdirSync, readFileSync, writeFileSync } from "node:fs";
import { dirname, join, resolve } from "node:path";
import { fileURLToPath, pathToFileURL } from "node:url";

const root = resolve(dirname(fileURLToPath(import.meta.url)), "..", "..");
export const themeFile = join(root, "app", "theme", "theme.json");
const made = "Made by web/tools/theme.mjs from app/theme/theme.json; change the values there.";

const kColour = /^#([0-9a-f]{6}|[0-9a-f]{8})$/i;

// The theme file read and checked: a mistake in it stops the build rather than drawing wrong.
export function readTheme(file = themeFile) {
  const theme = JSON.parse(readFileSync(file, "utf8"));
  const seen = new Set();
  const fail = (why) => {
    throw new Error(`${file}: ${why}`);
  };
  const named = (entry) => {
    if (typeof entry.name !== "string" || !/^[a-zA-Z]\w*$/.test(entry.name))
      fail(`bad name ${JSON.stringify(entry.name)}`);
    if (seen.has(entry.name)) fail(`${entry.name} is given twice`);
    seen.add(entry.name);
  };
  for (const key of ["width", "height", "least", "most"])
    if (!(theme.scale?.[key] > 0)) fail(`scale.${key} must be a positive number`);
  const colours = {};
  for (const entry of theme.colours ?? []) {
    named(entry);
    if (entry.same !== undefined) {
      if (!(entry.same in colours))
        fail(`${entry.name} is the same as ${entry.same}, not given before it`);
      colours[entry.name] = colours[entry.same];
    } else {
      if (!kColour.test(entry.value ?? ""))
        fail(`${entry.name}: ${entry.value} is not #rrggbb or #rrggbbaa`);
      colours[entry.name] = entry.value.toLowerCase();
    }
  }
  const fonts = {};
  for (const entry of theme.fonts ?? []) {
    named(entry);
    if (typeof entry.value !== "string" || /["\\]/.test(entry.value))
      fail(`${entry.name}: bad font`);
    fonts[entry.name] = entry.value;
  }
  const sizes = {};
  for (const entry of theme.sizes ?? []) {
    named(entry);
    if (!Number.isFinite(entry.px)) fail(`${entry.name}: px must be a number`);
    if (entry.atLeast !== undefined && !Number.isFinite(entry.atLeast))
      fail(`${entry.name}: bad atLeast`);
    sizes[entry.name] =
      entry.atLeast === undefined ? { px: entry.px } : { px: entry.px, atLeast: entry.atLeast };
  }
  const why = {};
  for (const entry of [...theme.colours, ...theme.fonts, ...theme.sizes])
    if (entry.why) why[entry.name] = entry.why;
  const { width, height, least, most } = theme.scale;
  return { scale: { width, height, least, most }, colours, fonts, sizes, why };
}

// The entry's reason as a comment above it, when it gives one, wrapped at 100 columns.
function comment(why, name, indent) {
  if (!why[name]) return "";
  const lines = [];
  let line = `${indent}/*`;
  for (const word of why[name].replaceAll("*/", "* /").split(" ")) {
    if (line.length + 1 + word.length > 97) {
      lines.push(line);
      line = `${indent} *`;
    }
    line += ` ${word}`;
  }
  lines.push(`${line} */`);
  return lines.join("\n") + "\n";
}

export function themeCss(theme) {
  let css = `/* ${made} */\n:root {\n`;
  for (const [name, value] of Object.entries(theme.colours))
    css += comment(theme.why, name, "  ") + `  --${name}: ${value};\n`;
  for (const [name, value] of Object.entries(theme.fonts))
    css += comment(theme.why, name, "  ") + `  --${name}: "${value}";\n`;
  css += "  /* The sizes at scale 1: theme.js's applyTheme() sets them for the window. */\n";
  css += "  --scale: 1;\n";
  for (const [name, size] of Object.entries(theme.sizes))
    css +=
      comment(theme.why, name, "  ") +
      `  --${name}: ${Math.max(size.atLeast ?? -Infinity, Math.round(size.px))}px;\n`;
  return css + "}\n";
}

// The rule is the one Theme.qml applies (scaleFor and px there): keep the two alike.
const runtime = `
// The window's scale: 1 on a 390 px wide phone, as the Qt app scales.
export function scaleFor(width, height) {
  return Math.max(
    scaleRule.least,
    Math.min(width / scaleRule.width, height / scaleRule.height, scaleRule.most),
  );
}

// A length at scale 1 as drawn at \`scale\`, rounded as the Qt app rounds it.
export function px(value, scale) {
  return Math.round(value * scale);
}

// Every size of the theme in px for a window of this size.
export function sizesFor(width, height) {
  const scale = scaleFor(width, height);
  const out = {};
  for (const [name, size] of Object.entries(sizes))
    out[name] = Math.max(size.atLeast ?? -Infinity, px(size.px, scale));
  return out;
}

// Sets --scale and every size's custom property (e.g. document.documentElement.style) for a
// window of this size; call it again when the window's size changes.
export function applyTheme(style, width, height) {
  style.setProperty("--scale", String(scaleFor(width, height)));
  for (const [name, value] of Object.entries(sizesFor(width, height)))
    style.setProperty(\`--\${name}\`, \`\${value}px\`);
}
`;

export function themeJs(theme) {
  const frozen = (value) => `Object.freeze(${JSON.stringify(value, null, 2)})`;
  return (
    `// ${made}\n` +
    `export const scaleRule = ${frozen(theme.scale)};\n` +
    `export const colours = ${frozen(theme.colours)};\n` +
    `export const fonts = ${frozen(theme.fonts)};\n` +
    `export const sizes = ${frozen(theme.sizes)};\n` +
    runtime
  );
}

export function themeDts(theme) {
  const union = (names) =>
    names.length ? names.map((n) => `\n  | ${JSON.stringify(n)}`).join("") : " never";
  return (
    `// ${made}\n` +
    `export type ColourName =${union(Object.keys(theme.colours))};\n` +
    `export type FontName =${union(Object.keys(theme.fonts))};\n` +
    `export type SizeName =${union(Object.keys(theme.sizes))};\n` +
    "export declare const scaleRule: Readonly<{\n" +
    "  width: number;\n  height: number;\n  least: number;\n  most: number;\n}>;\n" +
    "export declare const colours: Readonly<Record<ColourName, string>>;\n" +
    "export declare const fonts: Readonly<Record<FontName, string>>;\n" +
    "export declare const sizes: Readonly<\n" +
    "  Record<SizeName, Readonly<{ px: number; atLeast?: number }>>\n>;\n" +
    "export declare function scaleFor(width: number, height: number): number;\n" +
    "export declare function px(value: number, scale: number): number;\n" +
    "export declare function sizesFor(width: number, height: number): Record<SizeName, number>;\n" +
    "export declare function applyTheme(\n" +
    "  style: { setProperty(name: string, value: string): void },\n" +
    "  width: number,\n" +
    "  height: number,\n" +
    "): void;\n"
  );
}

// Writes theme.css, theme.js and theme.d.ts into outDir; returns the files written.
export function writeTheme(outDir, file = themeFile) {
  const theme = readTheme(file);
  mkdirSync(outDir, { recursive: true });
  const files = {
    "theme.css": themeCss(theme),
    "theme.js": themeJs(theme),
    "theme.d.ts": themeDts(theme),
  };
  for (const [name, text] of Object.entries(files)) writeFileSync(join(outDir, name), text);
  return Object.keys(files).map((name) => join(outDir, name));
}

if (import.meta.url === pathToFileURL(process.argv[1] ?? "").href) {
  try {
    writeTheme(
      resolve(process.argv[2] ?? join(root, "build", "wasm", "site")),
      process.argv[3] ?? themeFile,
    );
  } catch (error) {
    console.error(`theme: ${error.message}`);
    process.exit(1);
  }
}
