import { createStore } from 'zustand/vanilla';
import { bindStore } from './boundStore';

export interface SearchState {
  /** The home screen's search text, as typed. */
  searchKeyword: string;
  /** The chosen department; null after "全部" was chosen. */
  selectedDepartment: string | null;
  setSearchKeyword(keyword: string): void;
  setSelectedDepartment(department: string | null): void;
}

/** The home screen's search and filter; lives as long as the page, never stored. */
export const useSearchStore = bindStore(
  createStore<SearchState>()((set) => ({
    searchKeyword: '',
    selectedDepartment: 'all',
    setSearchKeyword: (searchKeyword) => set({ searchKeyword }),
    setSelectedDepartment: (selectedDepartment) => set({ selectedDepartment }),
  })),
);
