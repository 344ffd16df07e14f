/** Runs a callback once the page has nothing else to do; gives a way to call it off. */
export type IdleScheduler = (callback: () => void) => () => void;

// WebKitGTK may lack requestIdleCallback; a short timer then stands in, which
// still lets the frame being drawn and any pending input go first.
export const whenIdle: IdleScheduler = (callback) => {
  if (typeof requestIdleCallback === 'function') {
    const handle = requestIdleCallback(callback, { timeout: 1_000 });
    return () => cancelIdleCallback(handle);
  }
  const timer = setTimeout(callback, 50);
  return () => clearTimeout(timer);
};

/**
 * Loads parts of the page fetched on first use before they are needed, so
 * that the screens they draw open without waiting for them. One part per idle
 * period, each after the last has finished, so that a click or a key waits at
 * most for one part's evaluation. A failed load is left for the screen to try
 * again and report. The returned function stops what is not yet started.
 */
export function preloadWhenIdle(
  loads: readonly (() => Promise<unknown>)[],
  scheduler: IdleScheduler = whenIdle,
): () => void {
  let stopped = false;
  let cancel = () => {};
  const loadFrom = (index: number) => {
    if (stopped || index >= loads.length) return;
    cancel = scheduler(() => {
      void loads[index]()
        .catch(() => undefined)
        .then(() => loadFrom(index + 1));
    });
  };
  loadFrom(0);
  return () => {
    stopped = true;
    cancel();
  };
}
