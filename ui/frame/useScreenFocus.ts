import type { RefObject } from 'preact';
import { useEffect } from 'preact/hooks';

/** The page's own title, the home screen's, and the end of every other screen's. */
export const APP_TITLE = 'Quorvex助手';

// Each history entry a screen was shown on carries an id in its state, so a
// screen shown again by going back or forward can tell it is a return.
const ENTRY_KEY = 'quorvexEntry';
const pageLoad = performance.timeOrigin;
let entriesMade = 0;

/** The control a screen was left by, found again by what it is rather than by a node that is gone. */
interface Opener {
  readonly tag: string;
  readonly className: string;
  readonly text: string;
  /**
   * Among the look-alikes, counted from the end: the home screen's recent
   * tools come above the full list and gain the tool just opened, so the
   * same card may come later in the page on return, never earlier from the end.
   */
  readonly fromEnd: number;
}

// Per entry id, the control that opened the next screen from it.
const openers = new Map<string, Opener>();

function stateOf(): Record<string, unknown> | undefined {
  const state: unknown = history.state;
  return state !== null && typeof state === 'object'
    ? (state as Record<string, unknown>)
    : undefined;
}

function entryOf(state = stateOf()): string | undefined {
  const id = state?.[ENTRY_KEY];
  return typeof id === 'string' ? id : undefined;
}

function lookAlikes({ tag, className, text }: Omit<Opener, 'fromEnd'>): HTMLElement[] {
  return [...document.getElementsByTagName(tag)].filter(
    (element): element is HTMLElement =>
      element instanceof HTMLElement &&
      (element.getAttribute('class') ?? '') === className &&
      element.textContent === text,
  );
}

function describe(element: HTMLElement): Opener {
  const like = {
    tag: element.tagName,
    className: element.getAttribute('class') ?? '',
    text: element.textContent ?? '',
  };
  const same = lookAlikes(like);
  return { ...like, fromEnd: same.length - 1 - same.indexOf(element) };
}

function find(opener: Opener): HTMLElement | undefined {
  const same = lookAlikes(opener);
  return same[same.length - 1 - opener.fromEnd];
}

/**
 * What every screen does on entry: the document title names it after its
 * heading ("BMI计算器 - Quorvex助手"; a screen without one, the home screen,
 * keeps the page's own), and focus moves to that heading without scrolling.
 * Shown again by going back, a screen puts focus back on the control that
 * had opened the next one, when it is still there. The heading takes
 * `tabIndex={-1}`.
 */
export function useScreenFocus(heading?: RefObject<HTMLElement>) {
  useEffect(() => {
    const state = stateOf();
    let entry = entryOf(state);
    const returned = entry !== undefined;
    if (entry === undefined) {
      entriesMade += 1;
      entry = `${pageLoad}-${entriesMade}`;
      history.replaceState({ ...state, [ENTRY_KEY]: entry }, '');
    }
    const name = heading?.current?.textContent;
    document.title = name ? `${name} - ${APP_TITLE}` : APP_TITLE;
    const opener = returned ? openers.get(entry) : undefined;
    const target = opener && find(opener);
    if (target) target.focus();
    else heading?.current?.focus({ preventScroll: true });

    const left = entry;
    return () => {
      // Only a move to a new entry is an opening; going back or forward is not.
      if (entryOf() !== undefined) return;
      const active = document.activeElement;
      if (active instanceof HTMLElement && active !== document.body) {
        openers.set(left, describe(active));
      } else {
        openers.delete(left);
      }
    };
  }, []);
}
