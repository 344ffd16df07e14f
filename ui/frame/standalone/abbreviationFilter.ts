import {
  abbreviationTable,
  type AbbreviationCategoryFilter,
  type AbbreviationCategoryId,
  type AbbreviationEntry,
} from '../../tools/abbrev/abbreviations';
import { isErrorProne } from '../../tools/abbrev/errorProne';

/** This screen's names for the shared categories, in button order; the tool names them otherwise. */
export const abbreviationPageCategories: readonly {
  readonly id: AbbreviationCategoryFilter;
  readonly name: string;
}[] = [
  { id: 'all', name: '全部' },
  { id: 'lab', name: '实验室检查' },
  { id: 'medication', name: '药物' },
  { id: 'diagnosis', name: '诊断' },
  { id: 'nursing', name: '护理' },
  { id: 'general', name: '通用' },
  { id: 'prefix', name: '前缀' },
  { id: 'suffix', name: '后缀' },
];

export const categoryName = (id: AbbreviationCategoryId): string =>
  abbreviationPageCategories.find((category) => category.id === id)!.name;

/** The upper-cased first character of the abbreviation; also the card's anchor. */
export const anchorOf = (entry: AbbreviationEntry): string =>
  entry.abbreviation.charAt(0).toUpperCase();

export interface AbbreviationPageQuery {
  searchText: string;
  category: AbbreviationCategoryFilter;
  /** Only the abbreviations a medication-safety list warns against. */
  errorProneOnly?: boolean;
}

/**
 * The rows of the category that contain the search text, in stored order.
 * A text of blanks only searches nothing; otherwise it is matched as typed,
 * blanks included, against abbreviation, full name and description.
 */
export function filterAbbreviations(
  { searchText, category, errorProneOnly = false }: AbbreviationPageQuery,
  table: readonly AbbreviationEntry[] = abbreviationTable,
): AbbreviationEntry[] {
  const term = searchText.toLowerCase();
  const searching = searchText.replace(/\s/g, '') !== '';
  return table.filter(
    (entry) =>
      (category === 'all' || entry.category === category) &&
      (!errorProneOnly || isErrorProne(entry.abbreviation)) &&
      (!searching ||
        [entry.abbreviation, entry.fullName, entry.description].some((text) =>
          text.toLowerCase().includes(term),
        )),
  );
}

/** The distinct anchors of the rows, in character code order. */
export function indexCharacters(entries: readonly AbbreviationEntry[]): string[] {
  return [...new Set(entries.map(anchorOf))].sort();
}
