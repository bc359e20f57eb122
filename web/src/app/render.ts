// Draws the core's shown objects as DOM elements, each carrying data-name="<object name>", and
// keeps every element for as long as its object is shown, so that focus, a finger held on a
// button and a field being typed in survive the frames that redraw round them.
import type { Shown } from './core';
import type { Clock } from './clock';
import { drawFace } from './portrait';
import { holdToAct, theme } from './theme';

// What the renderer hands a person's input to.
export interface Inputs {
  click(name: string): void;
  type(name: string, text: string): void;
  toggle(name: string, on: boolean): void;
  slide(name: string, value: number): void;
}

interface Drawn {
  el: HTMLElement;
  // Where the object's children go.
  holder: HTMLElement;
  // Children of the holder before the first child object.
  fixed: number;
  // What was drawn last, to touch the DOM only where it changed.
  last: string;
}

const kFaceSide = 168;

export class Renderer {
  private drawn = new Map<string, Drawn>();
  private screen = '';

  constructor(private readonly root: HTMLElement, private readonly inputs: Inputs,
              private readonly clock: Clock) {}

  draw(shown: Shown[]): void {
    const used = new Set<string>();
    this.place(this.root, 0, shown, used);
    for (const [key, d] of this.drawn) {
      if (!used.has(key)) {
        d.el.remove();
        this.drawn.delete(key);
      }
    }
    // A new screen: the keyboard starts on its first control.
    const screen = shown.map((s) => s.name + '/' + (s.children ?? []).map((c) => c.name).join(',')).join(';');
    if (screen !== this.screen) {
      this.screen = screen;
      const first = this.root.querySelector<HTMLElement>(
        'button:not([disabled]), input:not([disabled]), [tabindex="0"]');
      first?.focus({ preventScroll: true });
      window.scrollTo(0, 0);
    }
  }

  private place(holder: HTMLElement, fixed: number, nodes: Shown[], used: Set<string>,
                inList = false): void {
    // The words of the panel a button stands in: a button that stays while they change has
    // come to do something else, and is guarded again, as one that changes its caption.
    const context = nodes.filter((n) => n.kind === 'label').map((n) => n.text).join('|');
    nodes.forEach((node, i) => {
      // A text that comes to reveal a role is drawn on a card of its own.
      const key = node.kind + (node.revealRole !== undefined ? '/reveal' : '') + ':' + node.name;
      if (used.has(key)) return;
      used.add(key);
      let d = this.drawn.get(key);
      if (!d) {
        d = this.make(node, inList);
        this.drawn.set(key, d);
      }
      this.update(d, node, context);
      const at = holder.children[fixed + i] ?? null;
      if (at !== d.el) holder.insertBefore(d.el, at);
      this.place(d.holder, d.fixed, node.children ?? [], used, node.kind === 'list');
    });
  }

  private make(node: Shown, inList: boolean): Drawn {
    const named = <T extends HTMLElement>(el: T): T => {
      el.dataset.name = node.name;
      el.classList.add(node.kind);
      return el;
    };
    switch (node.kind) {
      case 'button': {
        const button = named(document.createElement('button'));
        button.type = 'button';
        button.append(document.createElement('span'));
        this.wireButton(button, node.name);
        return { el: button, holder: button, fixed: 1, last: '' };
      }
      case 'label':
        if (node.revealRole !== undefined) return this.makeReveal(named(document.createElement('div')));
        return { el: named(document.createElement('p')), holder: document.createElement('div'), fixed: 0, last: '' };
      case 'input': {
        const field = document.createElement('label');
        field.className = 'field';
        const caption = document.createElement('span');
        const input = named(document.createElement('input'));
        input.addEventListener('input', () => this.inputs.type(node.name, input.value));
        field.append(caption, input);
        return { el: field, holder: field, fixed: 2, last: '' };
      }
      case 'toggle': {
        const row = named(document.createElement('label'));
        const box = document.createElement('input');
        // An entry of the player choice list is one choice among them: a tap chooses it, as
        // the driver's pick does.
        const entry = inList && node.tag === 'PlayerNameButton';
        box.type = entry ? 'radio' : 'checkbox';
        if (entry) row.classList.add('entry');
        box.addEventListener('change', () => this.inputs.toggle(node.name, entry || box.checked));
        row.append(box, document.createElement('span'));
        return { el: row, holder: row, fixed: 2, last: '' };
      }
      case 'slider': {
        const field = document.createElement('label');
        field.className = 'field';
        const caption = document.createElement('span');
        const range = named(document.createElement('input'));
        range.type = 'range';
        range.step = 'any';
        range.addEventListener('input', () => this.inputs.slide(node.name, Number(range.value)));
        field.append(caption, range);
        return { el: field, holder: field, fixed: 2, last: '' };
      }
      case 'portrait': {
        const canvas = named(document.createElement('canvas'));
        canvas.width = canvas.height = kFaceSide;
        canvas.setAttribute('role', 'img');
        return { el: canvas, holder: document.createElement('div'), fixed: 0, last: '' };
      }
      case 'list': {
        const list = named(document.createElement('div'));
        list.setAttribute('role', 'list');
        return { el: list, holder: list, fixed: 0, last: '' };
      }
      default: {
        const panel = named(document.createElement(node.kind === 'panel' ? 'section' : 'div'));
        return { el: panel, holder: panel, fixed: 0, last: '' };
      }
    }
  }

  // The role is drawn only while the card is held down, by a finger or a key.
  private makeReveal(card: HTMLElement): Drawn {
    card.classList.add('reveal');
    card.tabIndex = 0;
    card.setAttribute('role', 'button');
    const hint = document.createElement('span');
    hint.className = 'hint';
    hint.textContent = 'Hold the card to see your role.';
    const role = document.createElement('span');
    role.className = 'role';
    card.append(hint, role);
    const show = (on: boolean) => card.classList.toggle('showing', on);
    card.addEventListener('pointerdown', (e) => {
      card.setPointerCapture?.(e.pointerId);
      show(true);
    });
    for (const up of ['pointerup', 'pointercancel', 'lostpointercapture']) {
      card.addEventListener(up, () => show(false));
    }
    card.addEventListener('contextmenu', (e) => e.preventDefault());
    card.addEventListener('keydown', (e) => {
      if (e.key === ' ' || e.key === 'Enter') {
        e.preventDefault();
        show(true);
      }
    });
    card.addEventListener('keyup', () => show(false));
    card.addEventListener('blur', () => show(false));
    return { el: card, holder: document.createElement('div'), fixed: 0, last: '' };
  }

  // A button takes no press for a moment after it appears or comes to do something else: the
  // phone goes round the table, and a second tap meant for the last screen must not act here.
  private wireButton(button: HTMLButtonElement, name: string): void {
    const guarding = () => Number(button.dataset.guardUntil ?? 0) > this.clock.now();
    if (!holdToAct.has(name)) {
      button.addEventListener('click', () => {
        if (!guarding()) this.inputs.click(name);
      });
      return;
    }
    // A finger must stay on it for a second; a key presses twice.
    let timer = 0;
    let armedUntil = 0;
    const cancel = () => {
      window.clearTimeout(timer);
      timer = 0;
      button.classList.remove('holding');
    };
    button.addEventListener('pointerdown', (e) => {
      if (guarding() || button.disabled) return;
      button.setPointerCapture?.(e.pointerId);
      button.classList.add('holding');
      timer = window.setTimeout(() => {
        cancel();
        this.inputs.click(name);
      }, theme.holdMs);
    });
    button.addEventListener('pointerup', () => {
      if (timer !== 0) {
        cancel();
        this.hint(button, 'Hold to confirm', theme.tapHintMs);
      }
    });
    button.addEventListener('pointercancel', cancel);
    button.addEventListener('contextmenu', (e) => e.preventDefault());
    button.addEventListener('click', (e) => {
      // A finger's click follows its hold; only a key's or a reader's press (no pointer) arms.
      if (e.detail !== 0 || guarding()) return;
      if (this.clock.now() < armedUntil) {
        armedUntil = 0;
        this.inputs.click(name);
      } else {
        armedUntil = this.clock.now() + theme.armedMs;
        this.hint(button, 'Press again to confirm', theme.armedMs);
      }
    });
  }

  private hint(button: HTMLElement, words: string, ms: number): void {
    button.dataset.hint = words;
    window.setTimeout(() => {
      if (button.dataset.hint === words) delete button.dataset.hint;
    }, ms);
  }

  private guard(el: HTMLElement): void {
    el.dataset.guardUntil = String(this.clock.now() + theme.guardMs);
    el.classList.add('guarding');
    window.setTimeout(() => el.classList.remove('guarding'), theme.guardMs);
  }

  private update(d: Drawn, node: Shown, context: string): void {
    const state = JSON.stringify({ ...node, children: undefined });
    // A button's words include the labels inside it, which the core writes for it.
    const words = node.kind === 'button'
      ? state + (node.children ?? []).map((c) => c.text).join('|') + '\n' + context : state;
    if (words === d.last) return;
    d.last = words;
    const el = d.el;
    switch (node.kind) {
      case 'button': {
        const button = el as HTMLButtonElement;
        const caption = button.firstElementChild as HTMLElement;
        caption.textContent = node.children?.length ? '' : node.caption ?? '';
        caption.hidden = !!node.children?.length;
        button.disabled = node.enabled === false;
        if (holdToAct.has(node.name)) button.classList.add('hold');
        this.guard(button);
        break;
      }
      case 'label':
        if (el.classList.contains('reveal')) {
          (el.querySelector('.role') as HTMLElement).textContent = node.text ?? '';
          el.dataset.side = node.revealSide ?? '';
          el.setAttribute('aria-label', 'Hold the card to see your role.');
        } else {
          el.textContent = node.text ?? '';
          el.classList.toggle('pass', !!node.passTo);
          el.classList.toggle('empty', (node.text ?? '') === '');
        }
        break;
      case 'input': {
        const input = el.querySelector('input') as HTMLInputElement;
        (el.firstElementChild as HTMLElement).textContent = node.caption ?? '';
        if (input.value !== node.text) input.value = node.text ?? '';
        input.placeholder = node.placeholder ?? '';
        input.inputMode = node.number ? 'numeric' : 'text';
        if (!node.caption) input.setAttribute('aria-label', node.placeholder || node.name);
        break;
      }
      case 'toggle': {
        const box = el.querySelector('input') as HTMLInputElement;
        box.checked = !!node.on;
        box.disabled = node.enabled === false;
        (el.children[1] as HTMLElement).textContent = node.caption ?? '';
        break;
      }
      case 'slider': {
        const range = el.querySelector('input') as HTMLInputElement;
        (el.firstElementChild as HTMLElement).textContent = node.caption ?? '';
        range.min = String(node.min ?? 0);
        range.max = String(node.max ?? 1);
        if (node.value !== null && node.value !== undefined) range.value = String(node.value);
        break;
      }
      case 'portrait': {
        el.classList.toggle('dead', !!node.dead);
        el.setAttribute('aria-label', node.player ? `Face of ${node.player}` : 'Face');
        void drawFace(el as HTMLCanvasElement, node);
        break;
      }
      case 'picture':
        el.dataset.image = node.image ?? '';
        break;
      default:
        break;
    }
  }
}
