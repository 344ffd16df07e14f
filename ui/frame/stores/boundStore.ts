import { useLayoutEffect, useReducer, useRef } from 'preact/hooks';
import type { StoreApi } from 'zustand/vanilla';

/** A store as a hook, called as `useStore()` or `useStore(selector)`, with the store's own calls. */
export type BoundStore<S> = StoreApi<S> & {
  (): S;
  <U>(selector: (state: S) => U): U;
};

const whole = <S>(state: S) => state;

/**
 * What a component reads from `store`: it draws again only when the part it
 * selects changes (by `Object.is`). Built on Preact's own hooks, so the page
 * needs no React compatibility layer for its stores.
 */
export function useStore<S, U>(store: StoreApi<S>, selector: (state: S) => U): U {
  const selected = selector(store.getState());
  const [, redraw] = useReducer((count: number) => count + 1, 0);
  const latest = useRef({ selector, selected });
  latest.current = { selector, selected };
  useLayoutEffect(() => {
    const check = () => {
      const { selector: select, selected: shown } = latest.current;
      if (!Object.is(select(store.getState()), shown)) redraw(0);
    };
    // A change between drawing and subscribing is not missed.
    check();
    return store.subscribe(check);
  }, [store]);
  return selected;
}

export function bindStore<S>(store: StoreApi<S>): BoundStore<S> {
  const useBound = <U>(selector: (state: S) => U = whole as (state: S) => U) =>
    useStore(store, selector);
  return Object.assign(useBound, store) as BoundStore<S>;
}
