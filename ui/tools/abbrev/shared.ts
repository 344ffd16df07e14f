// What the standalone abbreviation list shares with the look-up: the table,
// the category names, the filter and the safety warnings. The tool's index
// exports it all too; a screen imports it from here so that its chunk does
// not carry the look-up's form.
export {
  abbreviationCategories,
  abbreviationTable,
  type AbbreviationCategoryFilter,
  type AbbreviationEntry,
} from './abbreviations';
export { errorProneNoteOf } from './errorProne';
export { ErrorProneBadge, ErrorProneLines } from './ErrorProneWarning';
export { filterAbbreviations, initialOf } from './lookup';
