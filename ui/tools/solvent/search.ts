import type { DrugSolventEntry } from './drugs';

/**
 * The entries whose drug name contains the search text, ignoring case, in
 * table order. The text is taken as typed (spaces count), and only the name
 * is searched, so a solvent such as "NS" finds nothing.
 */
export function filterDrugs(
  entries: readonly DrugSolventEntry[],
  searchText: string,
): readonly DrugSolventEntry[] {
  const wanted = searchText.toLowerCase();
  return entries.filter((entry) => entry.drug.toLowerCase().includes(wanted));
}
