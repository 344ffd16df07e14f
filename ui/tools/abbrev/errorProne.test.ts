import { describe, expect, it } from 'vitest';
import { abbreviationTable } from './abbreviations';
import { errorProneAbbreviations, errorProneNoteOf, isErrorProne } from './errorProne';
import { marked, markedRows, unmarked } from './errorProne.fixture';

const tableAbbreviations = abbreviationTable.map((entry) => entry.abbreviation);

describe('the error-prone abbreviations', () => {
  it.each(markedRows)('marks %s, named by %j', (abbreviation, lists) => {
    expect(tableAbbreviations).toContain(abbreviation);
    const note = errorProneNoteOf(abbreviation);
    expect(note?.lists).toEqual(lists);
    expect(isErrorProne(abbreviation)).toBe(true);
    for (const line of [note!.reason, note!.saferWriting]) {
      expect(line).toMatch(/[\u4e00-\u9fff]/);
      expect(line).not.toMatch(/\n/);
    }
  });

  it.each(unmarked)('leaves %s unmarked', (abbreviation) => {
    expect(tableAbbreviations).toContain(abbreviation);
    expect(errorProneNoteOf(abbreviation)).toBeUndefined();
    expect(isErrorProne(abbreviation)).toBe(false);
  });

  it('marks exactly the listed rows, each key a row of the table, in its order', () => {
    const keys = Object.keys(errorProneAbbreviations);
    expect(keys).toEqual(marked);
    expect(keys).toEqual(tableAbbreviations.filter((abbreviation) => keys.includes(abbreviation)));
  });
});
