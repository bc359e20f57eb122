// Where the web app keeps its data folder: the settings, the app's record, the remembered
// set-ups and the game's journal, in the browser's IndexedDB, for one tab of the site at a time.
//
// The core reads and writes its files as if they were on a disk, and expects each write done
// when the call returns. No browser store does that and also survives the browser being killed:
// localStorage is written at once as the page sees it, but Chromium hands it to disk seconds
// later (a value set just before a kill of the browser was lost, one set six seconds before was
// kept), and IndexedDB saves a change only once its transaction completes, a few milliseconds
// later. So the files are loaded once, before the core starts, and then kept in memory on both
// sides; each change the core makes is queued at once as its own IndexedDB transaction, which
// the browser runs in order and keeps all or nothing; and the page keeps the journal's promise
// (an input's record is kept before the input takes effect) by showing what an input did only
// once `saved()` has resolved.

const databaseName = "mafia-gm";
const filesStore = "chunks";
// One tab of the site holds the data at a time, as one copy of the app holds its folder.
export const holdName = "mafia-gm-data";

// A file is kept as its chunks in the order they were added, under [name, number]: the journal
// grows by one record an input, and rewriting all of it at every press would be slow.
type ChunkKey = [string, number];
const chunksOf = (name: string) => IDBKeyRange.bound([name, 0], [name, Infinity]);

export class PageStorage {
  private readonly files = new Map<string, Uint8Array[]>();
  private readonly next = new Map<string, number>();
  private unsavedCount = 0;
  private refused = false;
  private waiting: Array<(kept: boolean) => void> = [];

  constructor(private readonly db: IDBDatabase) {}

  // Loads every file, its chunks joined.
  static async open(db: IDBDatabase): Promise<PageStorage> {
    const storage = new PageStorage(db);
    await new Promise<void>((resolve, reject) => {
      const request = db.transaction(filesStore).objectStore(filesStore).openCursor();
      request.onerror = () => reject(request.error);
      request.onsuccess = () => {
        const cursor = request.result;
        if (!cursor) {
          resolve();
          return;
        }
        const [name, number] = cursor.key as ChunkKey;
        const chunks = storage.files.get(name) ?? [];
        chunks.push(cursor.value as Uint8Array);
        storage.files.set(name, chunks);
        storage.next.set(name, number + 1);
        cursor.continue();
      };
    });
    return storage;
  }

  // What the core calls (bindings/PageStore.cpp), and what a test looks at.
  names(): string[] {
    return [...this.files.keys()];
  }

  get(name: string): Uint8Array {
    const chunks = this.files.get(name) ?? [];
    if (chunks.length === 1) return chunks[0];
    const whole = new Uint8Array(chunks.reduce((n, c) => n + c.length, 0));
    let at = 0;
    for (const chunk of chunks) {
      whole.set(chunk, at);
      at += chunk.length;
    }
    this.files.set(name, [whole]);
    return whole;
  }

  put(name: string, bytes: Uint8Array): boolean {
    if (this.refused) return false;
    const first = this.next.get(name) ?? 0;
    const queued = this.change((store) => {
      store.delete(chunksOf(name));
      store.put(bytes, [name, first]);
    });
    if (queued) this.keep(name, [bytes], first + 1);
    return queued;
  }

  append(name: string, bytes: Uint8Array): boolean {
    const chunks = this.files.get(name);
    if (this.refused || !chunks) return false;
    const number = this.next.get(name) ?? 0;
    const queued = this.change((store) => store.put(bytes, [name, number]));
    if (queued) {
      chunks.push(bytes);
      this.next.set(name, number + 1);
    }
    return queued;
  }

  rename(from: string, to: string): boolean {
    if (this.refused || !this.files.has(from)) return false;
    const bytes = this.get(from);
    // One transaction: the file is under one of its names whenever the browser stops.
    const queued = this.change((store) => {
      store.delete(chunksOf(from));
      store.delete(chunksOf(to));
      store.put(bytes, [to, 0]);
    });
    if (!queued) return false;
    this.files.delete(from);
    this.next.delete(from);
    this.keep(to, [bytes], 1);
    return true;
  }

  // The changes handed over and not yet kept by the browser.
  get unsaved(): number {
    return this.unsavedCount;
  }

  // Resolves once every change handed over so far is kept: true, or false when the browser
  // refused one (its storage full or taken away), after which nothing more is taken.
  saved(): Promise<boolean> {
    if (this.unsavedCount === 0) return Promise.resolve(!this.refused);
    return new Promise((resolve) => this.waiting.push(resolve));
  }

  private keep(name: string, chunks: Uint8Array[], next: number): void {
    this.files.set(name, chunks);
    this.next.set(name, next);
  }

  // Queues one transaction; false, and nothing more taken, when the browser will not start it
  // (the database closed under the page, its storage gone).
  private change(apply: (store: IDBObjectStore) => void): boolean {
    let transaction: IDBTransaction;
    try {
      // Relaxed: kept once the browser has it, through a kill of the tab or of the browser; a
      // cut of the power may lose the last moments, as an unflushed file would.
      transaction = this.db.transaction(filesStore, "readwrite", { durability: "relaxed" });
      apply(transaction.objectStore(filesStore));
    } catch {
      this.refused = true;
      return false;
    }
    ++this.unsavedCount;
    const settle = (kept: boolean) => {
      if (!kept) this.refused = true;
      if (--this.unsavedCount > 0) return;
      const waiting = this.waiting;
      this.waiting = [];
      for (const resolve of waiting) resolve(!this.refused);
    };
    transaction.oncomplete = () => settle(true);
    transaction.onabort = () => settle(false);
    return true;
  }
}

function openDatabase(): Promise<IDBDatabase> {
  return new Promise((resolve, reject) => {
    const request = indexedDB.open(databaseName, 1);
    request.onupgradeneeded = () => request.result.createObjectStore(filesStore);
    request.onsuccess = () => {
      const db = request.result;
      // Let go when the site's data is deleted or a newer site upgrades it: what this page
      // changes after that is refused, and the core says the game is no longer kept.
      db.onversionchange = () => db.close();
      resolve(db);
    };
    request.onerror = () => reject(request.error);
    // Another tab of an older site holding the database open: it never lets go.
    request.onblocked = () => reject(new Error("the site's storage is held by an older tab"));
  });
}

// Asks for the hold on the data, kept for the page's whole life; false when another tab has it.
function takeHold(): Promise<boolean> {
  // A browser without Web Locks (Safari before 15.4) cannot tell two tabs apart: each plays as
  // the holder, and the later change of a file wins.
  if (!navigator.locks) return Promise.resolve(true);
  return new Promise((resolve) => {
    navigator.locks
      .request(holdName, { ifAvailable: true }, (lock) => {
        resolve(lock !== null);
        // Never settled: the lock goes only with the page.
        return lock ? new Promise<never>(() => {}) : undefined;
      })
      .catch(() => resolve(false));
  });
}

// What this file calls on the core's module (createMafiaCore()).
export interface StoredCore {
  mafiaStorage?: PageStorage;
  _mafia_create_stored(held: number): number;
}

export interface StoredSession {
  // The session handle, for the core's other calls.
  session: number;
  // Nothing when another tab holds the data: this one keeps nothing and the core says so.
  storage: PageStorage | null;
}

// Takes the hold, loads the files and creates the core's session over them. A browser that
// refuses IndexedDB altogether (some private windows) plays keeping nothing, as a held one.
export async function createStoredSession(core: StoredCore): Promise<StoredSession> {
  let storage: PageStorage | null = null;
  if (await takeHold()) {
    try {
      storage = await PageStorage.open(await openDatabase());
      // Best effort: a browser short of room then keeps this site's data over others'.
      navigator.storage?.persist?.().catch(() => false);
    } catch {
      storage = null;
    }
  }
  if (storage) core.mafiaStorage = storage;
  return { session: core._mafia_create_stored(storage ? 1 : 0), storage };
}
