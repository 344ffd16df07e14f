import { Component, h, type FunctionComponent } from 'preact';
import { useCallback, useLayoutEffect, useRef, useState } from 'preact/hooks';

function sameProps(before: object, after: object): boolean {
  const keys = Object.keys(before);
  if (keys.length !== Object.keys(after).length) return false;
  return keys.every(
    (key) => key in after && Object.is(before[key as keyof object], after[key as keyof object]),
  );
}

/**
 * `Draw` redrawn only when one of its props is no longer the same value.
 * For the parts of a long form or list that most changes leave alone: a
 * keystroke then redraws what it changed instead of every row. Callbacks
 * handed to it must keep their identity (see `useStableHandler`).
 */
export function memo<P extends object>(Draw: FunctionComponent<P>): FunctionComponent<P> {
  class Memo extends Component<P> {
    shouldComponentUpdate(next: P) {
      return !sameProps(this.props, next);
    }
    render(props: P) {
      return h(Draw, props);
    }
  }
  return Memo as unknown as FunctionComponent<P>;
}

/**
 * A function that keeps its identity for the component's life and always
 * calls the latest `handler`, so a memoised child is not redrawn because a
 * new closure was made for it.
 */
export function useStableHandler<A extends unknown[], R>(
  handler: (...args: A) => R,
): (...args: A) => R {
  const latest = useRef(handler);
  useLayoutEffect(() => {
    latest.current = handler;
  });
  return useCallback((...args: A) => latest.current(...args), []);
}

/**
 * `value` a frame late: it changes once the frame that showed the change has
 * been painted. A search box shows the typed letter at once and the long list
 * it filters follows; letters typed faster than the list redraws skip the
 * lists between. The first draw gives `initial`, by default `value` itself.
 * Nothing is left scheduled once the component is gone.
 */
export function useDeferredValue<T>(value: T, initial: T = value): T {
  const [deferred, setDeferred] = useState(initial);
  useLayoutEffect(() => {
    if (Object.is(value, deferred)) return;
    let frame = 0;
    let hop: ReturnType<typeof setTimeout> | undefined;
    // Two tasks after the next animation frame: by then that frame, showing the
    // change, is painted, and the tasks it queued have run first. The timer
    // stands in for frames that a page in the background does not get.
    const follow = () => {
      cancelAnimationFrame(frame);
      clearTimeout(hop);
      clearTimeout(timer);
      setDeferred(value);
    };
    frame = requestAnimationFrame(() => (hop = setTimeout(() => (hop = setTimeout(follow)))));
    const timer = setTimeout(follow, 100);
    return () => {
      cancelAnimationFrame(frame);
      clearTimeout(hop);
      clearTimeout(timer);
    };
  }, [value]);
  return deferred;
}

/**
 * How many rows of a long list to draw: the first `firstScreen` in the
 * screen's first frame, all of them once that frame is painted. The rows
 * below the first screen then add nothing to the time a screen takes to open.
 */
export function useRowsToDraw(rowCount: number, firstScreen: number): number {
  const allDrawn = useDeferredValue(true, false);
  return allDrawn ? rowCount : Math.min(rowCount, firstScreen);
}
