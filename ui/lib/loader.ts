/**
 * Part of the page fetched on first use: a tool or a screen in a chunk of its
 * own. Loaded once; a failed load is tried afresh on the next call.
 */
export interface Loader<T> {
  load(): Promise<T>;
  /** The value once a load has finished, so a screen opened again draws at once. */
  loaded(): T | undefined;
}

export function createLoader<T>(importer: () => Promise<T>): Loader<T> {
  let pending: Promise<T> | undefined;
  let value: T | undefined;
  return {
    load() {
      pending ??= importer().then(
        (loaded) => (value = loaded),
        (error: unknown) => {
          pending = undefined;
          throw error;
        },
      );
      return pending;
    },
    loaded: () => value,
  };
}
