// The page's one module script: registers the service worker that keeps the site offline.
import { registerServiceWorker } from "./register";

void registerServiceWorker();
