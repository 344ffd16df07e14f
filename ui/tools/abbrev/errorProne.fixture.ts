import { expect } from 'vitest';
import { errorProneNoteOf, type ErrorProneList } from './errorProne';

/**
 * The table's rows that the safety lists name, with the lists, in the table's
 * stored order: what every abbreviation screen must mark.
 */
export const markedRows: readonly [abbreviation: string, lists: ErrorProneList[]][] = [
  ['QD', ['tjc', 'ismp']],
  ['QOD', ['tjc', 'ismp']],
  ['HS', ['ismp']],
  ['SC/SQ', ['ismp']],
  ['IT', ['ismp']],
  ['OD', ['ismp']],
  ['OS', ['ismp']],
  ['OU', ['ismp']],
  ['AD', ['ismp']],
  ['AS', ['ismp']],
  ['AU', ['ismp']],
  ['MS', ['tjc', 'ismp']],
];

export const marked = markedRows.map(([abbreviation]) => abbreviation);

/**
 * Rows that must stay unmarked: the safer writings the lists recommend (PO),
 * look-alikes of marked rows (ad-, QID, Hct against ISMP's HCT for
 * hydrocortisone), and the mended IH, which no list names.
 */
export const unmarked = ['CBC', 'PO/PO', 'IH', 'QID', 'BID', 'SL', 'IV', 'ad-', 'Hct', 'I&O'];

/** What a card of either screen says about the lists: its badge, or null, and its lines. */
export const warningOn = (card: Element) => ({
  badge: card.querySelector('.abbrev-warning-badge')?.textContent ?? null,
  lines: [...card.querySelectorAll('.abbrev-warning p')].map((line) => line.textContent),
});

export const noWarning = { badge: null, lines: [] };

/** What the card of a marked abbreviation must say. */
export function expectedWarning(abbreviation: string) {
  const note = errorProneNoteOf(abbreviation)!;
  return {
    badge: '⚠ 易错',
    lines: [
      `易错原因：${note.reason}`,
      `建议写法：${note.saferWriting}`,
      expect.stringMatching(/^来源：/),
    ],
  };
}
