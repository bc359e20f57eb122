// The WebAssembly core as the skin calls it: one session, input by name, and one crossing a
// frame that hands back the shown objects only when they changed.

export interface Shown {
  name: string;
  kind: 'panel' | 'label' | 'input' | 'toggle' | 'button' | 'slider' | 'picture' | 'portrait' | 'list';
  tag?: string;
  text?: string;
  caption?: string;
  enabled?: boolean;
  on?: boolean;
  value?: number | null;
  image?: string;
  placeholder?: string;
  min?: number;
  max?: number;
  number?: boolean;
  passTo?: string;
  revealRole?: string;
  revealSide?: string;
  player?: string;
  dead?: boolean;
  layers?: { picture: string; color: string }[];
  children?: Shown[];
}

export interface Frame {
  stamp: number;
  settled: boolean;
  next: number;
  shown?: Shown[];
  // The app's events since the last crossing, a line each.
  output?: string;
}

interface Module {
  ccall(name: string, returns: string | null, types: string[], args: unknown[]): unknown;
  cwrap(name: string, returns: string | null, types: string[]): (...args: unknown[]) => unknown;
}

declare function createMafiaCore(options?: object): Promise<Module>;

export class Core {
  private readonly session: number;
  private readonly frameCall: (s: number, ticks: number, seen: number) => string;

  private constructor(private readonly module: Module) {
    // As a phone opens: on the volume warning.
    this.session = module.ccall('mafia_create_phone', 'number', [], []) as number;
    this.frameCall = module.cwrap('mafia_frame', 'string', ['number', 'number', 'number']) as
      (s: number, ticks: number, seen: number) => string;
  }

  static async load(): Promise<Core> {
    return new Core(await createMafiaCore());
  }

  // The frame's text, unparsed: the caller parses it and times that apart.
  frame(ticks: number, seen: number): string {
    return this.frameCall(this.session, ticks, seen);
  }

  private taken(name: string, types: string[], args: unknown[]): boolean {
    return this.module.ccall(name, 'number', ['number', ...types], [this.session, ...args]) === 1;
  }

  click(name: string): boolean {
    return this.taken('mafia_click', ['string'], [name]);
  }
  type(name: string, text: string): boolean {
    return this.taken('mafia_type', ['string', 'string'], [name, text]);
  }
  toggle(name: string, on: boolean): boolean {
    return this.taken('mafia_toggle', ['string', 'number'], [name, on ? 1 : 0]);
  }
  slide(name: string, value: number): boolean {
    return this.taken('mafia_slide', ['string', 'number'], [name, value]);
  }
  command(line: string): boolean {
    return this.taken('mafia_command', ['string'], [line]);
  }
  refusal(): string {
    return this.module.ccall('mafia_refusal', 'string', ['number'], [this.session]) as string;
  }
  output(): string {
    return this.module.ccall('mafia_output', 'string', ['number'], [this.session]) as string;
  }
}
