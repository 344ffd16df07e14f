import { createStore } from 'zustand/vanilla';
import { bindStore } from './boundStore';

const RECENT_LIMIT = 10;

export interface SearchState {
  /** The home screen's search text, as typed. */
  searchKeyword: string;
  /** The chosen department; null after "全部" was chosen. */
  selectedDepartment: string | null;
  /** Tools opened from the home screen, most recent first, without repeats. */
  recentCalcIds: string[];
  setSearchKeyword(keyword: string): void;
  setSelectedDepartment(department: string | null): void;
  addRecentCalc(id: string): void;
  clearRecentCalcs(): void;
}

/** The home screen's search and filter; lives as long as the page, never stored. */
export const useSearchStore = bindStore(
  createStore<SearchState>()((set) => ({
    searchKeyword: '',
    selectedDepartment: 'all',
    recentCalcIds: [],
    setSearchKeyword: (searchKeyword) => set({ searchKeyword }),
    setSelectedDepartment: (selectedDepartment) => set({ selectedDepartment }),
    addRecentCalc: (id) =>
      set(({ recentCalcIds }) => ({
        recentCalcIds: [id, ...recentCalcIds.filter((recent) => recent !== id)].slice(
          0,
          RECENT_LIMIT,
        ),
      })),
    clearRecentCalcs: () => set({ recentCalcIds: [] }),
  })),
);
