// The placeholder page's script, until the skin's own takes its place in the build.
import { registerServiceWorker } from "./register";

void registerServiceWorker();
