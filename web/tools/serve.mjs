// Serves a folder of static files over HTTP, for trying the site on this machine and on a phone
// on the same network. Node's standard library only.
//
//   node web/tools/serve.mjs [DIR] [--port N] [--host ADDRESS]
//
// DIR is build/wasm/site unless given; the port is 8080 unless given (0: any free one); the
// host 0.0.0.0 (every interface) unless given. Prints the addresses it answers on.
import { createReadStream, statSync } from "node:fs";
import { createServer } from "node:http";
import { networkInterfaces } from "node:os";
import { dirname, extname, join, normalize, resolve, sep } from "node:path";
import { fileURLToPath } from "node:url";

const types = {
  ".html": "text/html; charset=utf-8",
  ".js": "text/javascript; charset=utf-8",
  ".mjs": "text/javascript; charset=utf-8",
  ".css": "text/css; charset=utf-8",
  ".json": "application/json",
  ".webmanifest": "application/manifest+json",
  // WebAssembly.instantiateStreaming refuses any other type.
  ".wasm": "application/wasm",
  ".png": "image/png",
  ".svg": "image/svg+xml",
  ".ico": "image/x-icon",
  ".mp3": "audio/mpeg",
  ".m4a": "audio/mp4",
  ".ogg": "audio/ogg",
  ".opus": "audio/ogg",
  ".webm": "audio/webm",
  ".caf": "audio/x-caf",
  ".wav": "audio/wav",
  ".woff2": "font/woff2",
  ".txt": "text/plain; charset=utf-8",
};

// Serves `folder` on `host`:`port` (0: any free port); resolves to { url, port, close } once
// it listens. The browser tests serve their sites through it too.
export function serve(folder, { port = 0, host = "127.0.0.1" } = {}) {
  const root = resolve(folder);
  const fileFor = (urlPath) => {
    let path;
    try {
      path = decodeURIComponent(urlPath.split("?")[0]);
    } catch {
      return null;
    }
    const file = normalize(join(root, path));
    if (file !== root && !file.startsWith(root + sep)) return null;
    try {
      const stat = statSync(file);
      if (stat.isDirectory()) return fileFor(join(path, "index.html"));
      return stat.isFile() ? { file, size: stat.size } : null;
    } catch {
      return null;
    }
  };
  const server = createServer((request, response) => {
    const readable = request.method === "GET" || request.method === "HEAD";
    const found = readable ? fileFor(request.url ?? "/") : null;
    if (!found) {
      response.writeHead(readable ? 404 : 405);
      response.end();
      return;
    }
    response.writeHead(200, {
      "Content-Type": types[extname(found.file).toLowerCase()] ?? "application/octet-stream",
      "Content-Length": found.size,
      // Always asked again: a new build shows on the next load, and the service worker, not the
      // HTTP cache, is what keeps the site offline.
      "Cache-Control": "no-cache",
    });
    if (request.method === "HEAD") response.end();
    else createReadStream(found.file).pipe(response);
  });
  return new Promise((done) => {
    server.listen(port, host, () => {
      const actual = server.address().port;
      const shown = host === "0.0.0.0" || host === "::" ? "localhost" : host;
      done({
        url: `http://${shown}:${actual}/`,
        port: actual,
        close: () => new Promise((closed) => server.close(closed)),
      });
    });
  });
}

if (process.argv[1] && resolve(process.argv[1]) === fileURLToPath(import.meta.url)) {
  const args = process.argv.slice(2);
  const option = (name, fallback) => {
    const at = args.indexOf(name);
    if (at < 0) return fallback;
    const value = args[at + 1];
    args.splice(at, 2);
    return value;
  };
  const port = Number(option("--port", "8080"));
  const host = option("--host", "0.0.0.0");
  const root = resolve(args[0] ?? join(dirname(fileURLToPath(import.meta.url)), "..", "..", "build", "wasm", "site"));
  const { port: actual } = await serve(root, { port, host });
  console.log(`Serving ${root}`);
  console.log(`  on this machine:      http://localhost:${actual}/`);
  if (host === "0.0.0.0" || host === "::") {
    for (const addresses of Object.values(networkInterfaces())) {
      for (const address of addresses ?? []) {
        if (address.family === "IPv4" && !address.internal) {
          console.log(`  on the local network: http://${address.address}:${actual}/`);
        }
      }
    }
  } else if (host !== "localhost" && host !== "127.0.0.1") {
    console.log(`  on ${host}:           http://${host}:${actual}/`);
  }
}
