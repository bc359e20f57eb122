// Registers the service worker that keeps the whole site for offline play. The page calls this
// once at start; everything here is best effort, so a browser without service workers (or a
// page served over plain HTTP from another machine) still plays, only not offline.

export interface ServiceWorkerHooks {
  // A new version is installed and waits until no page runs the old one: the next start of the
  // app opens it. The game in progress carries on with the files it started with.
  onUpdateWaiting?: () => void;
}

export async function registerServiceWorker(
  hooks: ServiceWorkerHooks = {},
): Promise<ServiceWorkerRegistration | null> {
  if (!("serviceWorker" in navigator)) {
    console.info("mafia-gm: no service worker here (needs HTTPS or localhost): no offline play");
    return null;
  }
  try {
    // Relative to the page, so the site works under any path of any host.
    const registration = await navigator.serviceWorker.register("./sw.js", { scope: "./" });
    const watch = (worker: ServiceWorker | null) => {
      if (!worker) return;
      worker.addEventListener("statechange", () => {
        if (worker.state === "installed" && navigator.serviceWorker.controller) {
          hooks.onUpdateWaiting?.();
        }
      });
    };
    if (registration.waiting && navigator.serviceWorker.controller) hooks.onUpdateWaiting?.();
    watch(registration.installing);
    registration.addEventListener("updatefound", () => watch(registration.installing));
    return registration;
  } catch (error) {
    console.warn("mafia-gm: the service worker did not register, no offline play:", error);
    return null;
  }
}
