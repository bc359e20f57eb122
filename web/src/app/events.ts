// What the app does outside its screens arrives as lines of the core's output ("open: URL",
// "play: CLIP", "music: on", "mixer: ..."). The skin takes them once after each crossing and
// hands each line to whoever listens; it acts on "open:" itself.

export type Listener = (line: string) => void;

const listeners: Listener[] = [];

export function listen(listener: Listener): void {
  listeners.push(listener);
}

export function dispatch(output: string): void {
  for (const line of output.split('\n')) {
    if (line === '') continue;
    for (const listener of listeners) listener(line);
  }
}

// A page the app opens: its own documents lie in docs/ beside the page; a mail address or an
// outside address as it is.
export function opened(target: string): string {
  return /^[a-z][a-z0-9+.-]*:/i.test(target) ? target : `docs/${target}`;
}

listen((line) => {
  if (line.startsWith('open: ')) window.open(opened(line.slice(6)), '_blank', 'noopener');
});
