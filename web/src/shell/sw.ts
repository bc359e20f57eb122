/// <reference lib="webworker" />
// The service worker: keeps every file of one build of the site in a cache of its own and serves
// the site from it, so the app plays offline after its first visit.
//
// A deploy is a new cache. The build writes the list of files and a hash of their contents into
// this script, so a changed site is a changed worker; the browser installs it beside the running
// one, and it waits (no skipWaiting) until no page runs the old version. A game in progress thus
// keeps the files it started with, and the next start of the app opens the new version, whose
// activation drops the old cache.

// A module, so that `self` is declared here as the worker's own global and not the page's.
export {};
declare const self: ServiceWorkerGlobalScope;
// Both set by the build (web/shell.build.mjs): the site's files relative to this script, and
// the hash of their contents.
declare const SITE_FILES: string[];
declare const SITE_VERSION: string;

const CACHE_PREFIX = "mafia-gm-";
const CACHE = CACHE_PREFIX + SITE_VERSION;

self.addEventListener("install", (event) => {
  event.waitUntil(
    caches.open(CACHE).then((cache) =>
      // Past the HTTP cache: a stale copy of one file would mix two versions in one cache.
      cache.addAll(SITE_FILES.map((file) => new Request(file, { cache: "reload" }))),
    ),
  );
});

self.addEventListener("activate", (event) => {
  event.waitUntil(
    (async () => {
      let firstVersion = true;
      for (const name of await caches.keys()) {
        if (name.startsWith(CACHE_PREFIX) && name !== CACHE) {
          firstVersion = false;
          await caches.delete(name);
        }
      }
      // The first visit's page is served from the cache from now on too. A later version
      // takes no page over: one opened in the moment the old version let go began on the old
      // files, and it is left to finish on the network rather than mix two versions' files.
      if (firstVersion) await self.clients.claim();
    })(),
  );
});

// The cached copy of a request, if it is one of the site's files: the folder itself is its
// index.html, and a query string (a cache-buster, say) names the same file.
async function cached(request: Request): Promise<Response | undefined> {
  const url = new URL(request.url);
  const scope = new URL(self.registration.scope);
  if (url.origin !== scope.origin || !url.pathname.startsWith(scope.pathname)) return undefined;
  if (url.pathname.endsWith("/")) url.pathname += "index.html";
  url.search = "";
  const cache = await caches.open(CACHE);
  return cache.match(url.href);
}

self.addEventListener("fetch", (event) => {
  if (event.request.method !== "GET") return;
  event.respondWith(
    cached(event.request).then((response) => response ?? fetch(event.request)),
  );
});
