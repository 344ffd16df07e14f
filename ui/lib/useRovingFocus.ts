import type { JSX } from 'preact';
import { useState } from 'preact/hooks';

/**
 * Where a key moves focus in a group of `count` items from `index`: arrows step
 * and wrap, Home and End go to the ends; undefined for any other key.
 */
export function nextIndex(key: string, index: number, count: number): number | undefined {
  switch (key) {
    case 'ArrowRight':
    case 'ArrowDown':
      return (index + 1) % count;
    case 'ArrowLeft':
    case 'ArrowUp':
      return (index - 1 + count) % count;
    case 'Home':
      return 0;
    case 'End':
      return count - 1;
    default:
      return undefined;
  }
}

export interface RovingFocus {
  /** Spread on the element whose children are the items, in order. */
  readonly group: {
    onKeyDown: (event: JSX.TargetedKeyboardEvent<HTMLElement>) => void;
    onFocusOut: (event: JSX.TargetedFocusEvent<HTMLElement>) => void;
  };
  /** Spread on the item at `index`. */
  readonly item: (index: number) => { tabIndex: number; onFocus: () => void };
}

/**
 * One Tab stop for a group of buttons: the item holding focus, or else the
 * chosen one (`chosen`, -1 for none, then the first); arrows, Home and End
 * move focus between the items and leave choosing to Enter and Space, as the
 * buttons keep their pressed state.
 */
export function useRovingFocus(chosen: number): RovingFocus {
  const [focused, setFocused] = useState<number | undefined>(undefined);
  const stop = focused ?? Math.max(chosen, 0);
  return {
    group: {
      onKeyDown: (event) => {
        const items = Array.from(event.currentTarget.children) as HTMLElement[];
        const from = items.indexOf(event.target as HTMLElement);
        if (from < 0) return;
        const to = nextIndex(event.key, from, items.length);
        if (to === undefined) return;
        event.preventDefault();
        items[to].focus();
      },
      // Leaving the group hands the stop back to the chosen item.
      onFocusOut: (event) => {
        if (!event.currentTarget.contains(event.relatedTarget as Node | null))
          setFocused(undefined);
      },
    },
    item: (index) => ({
      tabIndex: index === stop ? 0 : -1,
      onFocus: () => setFocused(index),
    }),
  };
}
