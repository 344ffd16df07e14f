import type { PersistOptions, PersistStorage } from 'zustand/middleware';
import type { KeyValueStorage } from '../../lib/storage';

/**
 * Storage keys hold `{"state": {...}, "version": 0}`. This adapter reads them
 * back leniently: nothing stored, text that is not JSON, or another numeric
 * version all give the store its defaults, and the stored text is left as it
 * is until the next change replaces it. A missing or non-numeric version
 * counts as a match.
 */
const STORED_VERSION = 0;

type Stored = Record<string, unknown>;

const isRecord = (value: unknown): value is Stored =>
  typeof value === 'object' && value !== null && !Array.isArray(value);

/**
 * The deepest nesting a stored value may have, far above any the page makes
 * (a history entry's inputs lie four levels down). How deep an engine can
 * write depends on how much of its stack the caller has used, which differs
 * between a store's save and its load; a fixed limit judges the same way
 * wherever it is asked.
 */
const MAX_STORED_NESTING = 64;

/** Whether arrays and objects in `value` nest deeper than `limit`, walked without recursion. */
function nestsDeeperThan(value: unknown, limit: number): boolean {
  const pending: [unknown, number][] = [[value, 0]];
  while (pending.length > 0) {
    const [item, depth] = pending.pop()!;
    if (typeof item !== 'object' || item === null) continue;
    if (depth + 1 > limit) return true;
    for (const child of Object.values(item)) pending.push([child, depth + 1]);
  }
  return false;
}

/**
 * The JSON text of `value`, or nothing when it cannot be written (nested too
 * deep, say). The one writer of stored data: the load judges by it what a
 * save could write back.
 */
function textOf(value: unknown): string | undefined {
  if (nestsDeeperThan(value, MAX_STORED_NESTING)) return undefined;
  try {
    return JSON.stringify(value);
  } catch {
    return undefined;
  }
}

/**
 * A save never throws: a write that cannot be made (a value the page itself
 * made unwritable) is skipped with a warning, and the next change tries again.
 */
function storedStateReader<S>(storage: KeyValueStorage): PersistStorage<S> {
  return {
    getItem(key) {
      const text = storage.getItem(key);
      if (text === null) return null;
      let parsed: unknown;
      try {
        parsed = JSON.parse(text);
      } catch {
        return null;
      }
      if (!isRecord(parsed)) return null;
      if (typeof parsed.version === 'number' && parsed.version !== STORED_VERSION) return null;
      return { state: (isRecord(parsed.state) ? parsed.state : {}) as S, version: STORED_VERSION };
    },
    setItem(key, value) {
      const text = textOf(value);
      if (text === undefined) {
        console.warn(`Quorvex: "${key}" could not be written and stays as it was.`);
        return;
      }
      storage.setItem(key, text);
    },
    removeItem(key) {
      storage.removeItem(key);
    },
  };
}

// Same kind of value as the default: a stored field of the wrong kind (say a
// text where a list belongs) would break the screens that read it.
const sameKind = (stored: unknown, fallback: unknown) =>
  Array.isArray(fallback) ? Array.isArray(stored) : typeof stored === typeof fallback;

/** Whether a field of the state holding `value` can be written, as a save writes it. */
const writableAsField = (value: unknown) =>
  textOf({ state: { field: value }, version: STORED_VERSION }) !== undefined;

/**
 * A stored value as it can be written back. A list the store owns loses only
 * the entries that cannot be written (one bad entry does not cost the
 * others); any other value is kept whole or not at all.
 */
function writable(value: unknown, fallback: unknown): unknown {
  if (Array.isArray(fallback) && Array.isArray(value))
    return value.filter((entry) => writableAsField([entry]));
  return writableAsField(value) ? value : undefined;
}

/**
 * Persistence of a store under `key`: read once when the store is created
 * (nothing is written then) and the whole data written after every change.
 * Loading overwrites each default with the stored field of the same name, one
 * level deep; fields the store does not know are carried along. A stored
 * value that could never be written back (nested too deep for the engine) is
 * dropped as it loads, so it can never block a later save.
 */
export function persistedUnder<S extends object>(
  key: string,
  storage: KeyValueStorage,
): PersistOptions<S, S> {
  return {
    name: key,
    version: STORED_VERSION,
    storage: storedStateReader<S>(storage),
    merge(stored, current) {
      if (!isRecord(stored)) return current;
      const merged: Stored = { ...(current as Stored) };
      for (const [field, value] of Object.entries(stored)) {
        const fallback = (current as Stored)[field];
        if (typeof fallback === 'function') continue;
        if (fallback !== undefined && !sameKind(value, fallback)) continue;
        const kept = writable(value, fallback);
        if (kept === undefined) continue;
        merged[field] = kept;
      }
      return merged as S;
    },
  };
}
