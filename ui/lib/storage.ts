/**
 * The page's local key-value storage, made safe to use: when the web engine's
 * storage is missing, refuses access or refuses a write (full), values are
 * kept in memory for the life of the page and each refused change leaves a
 * console warning. Reading or writing never throws, so a storage fault can
 * never blank the page.
 */
export interface KeyValueStorage {
  getItem(key: string): string | null;
  setItem(key: string, value: string): void;
  removeItem(key: string): void;
}

export function createSafeStorage(
  openStorage: () => Storage | null | undefined = () => window.localStorage,
): KeyValueStorage {
  // Values whose write was refused; newer than what the storage holds.
  const inMemory = new Map<string, string>();

  const storage = (): Storage => {
    const opened = openStorage();
    if (!opened) throw new Error('local storage is not available');
    return opened;
  };

  return {
    getItem(key) {
      const kept = inMemory.get(key);
      if (kept !== undefined) return kept;
      try {
        return storage().getItem(key);
      } catch {
        return null;
      }
    },
    setItem(key, value) {
      try {
        storage().setItem(key, value);
        inMemory.delete(key);
      } catch (error) {
        inMemory.set(key, value);
        console.warn(`Quorvex: "${key}" could not be saved and is kept in memory only.`, error);
      }
    },
    removeItem(key) {
      inMemory.delete(key);
      try {
        storage().removeItem(key);
      } catch (error) {
        console.warn(`Quorvex: "${key}" could not be removed from storage.`, error);
      }
    },
  };
}

/** The page's storage; shared by every store that persists. */
export const pageStorage = createSafeStorage();
