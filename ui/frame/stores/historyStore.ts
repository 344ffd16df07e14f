import { persist } from 'zustand/middleware';
import { createStore } from 'zustand/vanilla';
import { pageStorage, type KeyValueStorage } from '../../lib/storage';
import { bindStore } from './boundStore';
import { persistedUnder } from './persisted';

const HISTORY_LIMIT = 10;

/** What a caller records; `id` and `timestamp` are added by the store. */
export interface HistoryRecord {
  calculatorId: string;
  [field: string]: unknown;
}

export interface HistoryEntry extends HistoryRecord {
  /** A random version-4 UUID. */
  id: string;
  /** When it was added, in milliseconds since 1970-01-01 UTC. */
  timestamp: number;
}

export interface HistoryState {
  /** Newest first, at most ten. */
  history: HistoryEntry[];
  addHistory(record: HistoryRecord): void;
  clearHistory(): void;
  removeHistory(id: string): void;
}

export function createHistoryStore(storage: KeyValueStorage) {
  return bindStore(
    createStore<HistoryState>()(
      persist(
        (set) => ({
          history: [],
          addHistory: (record) =>
            set(({ history }) => ({
              history: [
                { ...record, id: crypto.randomUUID(), timestamp: Date.now() },
                ...history,
              ].slice(0, HISTORY_LIMIT),
            })),
          clearHistory: () => set({ history: [] }),
          removeHistory: (id) =>
            set(({ history }) => ({ history: history.filter((entry) => entry.id !== id) })),
        }),
        persistedUnder<HistoryState>('quorvex-history', storage),
      ),
    ),
  );
}

/** The tools used, newest first; kept across restarts. */
export const useHistoryStore = createHistoryStore(pageStorage);
