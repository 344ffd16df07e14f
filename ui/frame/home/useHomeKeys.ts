import type { RefObject } from 'preact';
import { useEffect } from 'preact/hooks';

const isTextEntry = (element: Element | null) =>
  element instanceof HTMLTextAreaElement ||
  element instanceof HTMLSelectElement ||
  (element instanceof HTMLInputElement &&
    !['checkbox', 'radio', 'button'].includes(element.type)) ||
  (element instanceof HTMLElement && element.isContentEditable);

/**
 * The home screen's keys: "/" (outside text fields) and Ctrl+K focus the
 * search; ↓ and ↑ move through the shown cards in their order, ↓ from the
 * search to the first card and ↑ from the first card back to the search.
 * Enter on a card opens it (the card's own key).
 */
export function useHomeKeys(home: RefObject<HTMLElement>) {
  useEffect(() => {
    const onKeyDown = (event: KeyboardEvent) => {
      const root = home.current;
      if (!root || event.defaultPrevented || event.isComposing) return;
      const search = root.querySelector<HTMLInputElement>('.search-bar__input');
      const active = document.activeElement;

      const wantsSearch =
        (event.key.toLowerCase() === 'k' && (event.ctrlKey || event.metaKey) && !event.altKey) ||
        (event.key === '/' &&
          !event.ctrlKey &&
          !event.metaKey &&
          !event.altKey &&
          !isTextEntry(active));
      if (wantsSearch) {
        event.preventDefault();
        search?.focus();
        search?.select();
        return;
      }

      if (event.key !== 'ArrowDown' && event.key !== 'ArrowUp') return;
      if (event.altKey || event.ctrlKey || event.metaKey || event.shiftKey) return;
      const cards = [...root.querySelectorAll<HTMLElement>('.calculator-card')];
      const stops: HTMLElement[] = search ? [search, ...cards] : cards;
      const at = stops.indexOf(active as HTMLElement);
      if (at < 0) return;
      const next = stops[at + (event.key === 'ArrowDown' ? 1 : -1)];
      if (!next) return;
      event.preventDefault();
      next.focus();
    };
    document.addEventListener('keydown', onKeyDown);
    return () => document.removeEventListener('keydown', onKeyDown);
  }, [home]);
}
