// Keeps the phone's screen on while a game runs: the phone lies on the table between turns and
// must not lock itself in the middle of a night.
//
// The rule, which the skin applies to what the core's snapshot shows: awake while a game's
// screens are up (the reveal, the night, the day's clock, the vote, the deaths, a resumed game's
// cover); asleep on the end screen, under the pause and in the menus (the mode chooser, the
// set-ups, the settings), where nobody waits on the phone. The skin calls setAwake with that
// answer whenever the snapshot changes; repeating the same answer costs nothing.
//
// The browser drops the lock whenever the page is hidden, so it is taken again each time the
// page comes back into view. Where the browser has no wake lock or refuses it (no HTTPS, a
// battery saver, an older iPhone's home-screen app) the game goes on, and the refusal is logged
// once a page.

let wanted = false;
let held: WakeLockSentinel | null = null;
let asking = false;
let listening = false;
let refusalLogged = false;

function logRefusal(reason: unknown): void {
  if (refusalLogged) return;
  refusalLogged = true;
  console.warn("mafia-gm: the screen may lock during the game: no wake lock:", reason);
}

async function settle(): Promise<void> {
  if (!wanted) {
    const lock = held;
    held = null;
    if (lock && !lock.released) await lock.release().catch(() => undefined);
    return;
  }
  if (held || asking || document.visibilityState !== "visible") return;
  if (!("wakeLock" in navigator) || !navigator.wakeLock) {
    logRefusal("this browser has none");
    return;
  }
  asking = true;
  let lock: WakeLockSentinel;
  try {
    lock = await navigator.wakeLock.request("screen");
  } catch (error) {
    logRefusal(error);
    return;
  } finally {
    asking = false;
  }
  lock.addEventListener("release", () => {
    if (held === lock) held = null;
  });
  held = lock;
  // The answer may have changed while the browser was asked.
  if (!wanted) await settle();
}

export function setAwake(awake: boolean): void {
  if (!listening) {
    listening = true;
    document.addEventListener("visibilitychange", () => void settle());
  }
  wanted = awake;
  void settle();
}
