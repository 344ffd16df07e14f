/**
 * Number entry as the tests of every layer check it, on the BMI form: what is
 * typed (by keys, by a paste, by an input method) into one field while the
 * other holds a usual value, what the field then shows and what the form
 * gives. The page units read each row as the engines report it, the browser
 * tests type it in Chromium, the window tests in WebKitGTK.
 */
import { NOT_A_NUMBER_MESSAGE } from './fields';
import { NUMBER_TEXT_LIMIT } from './numberEntry';

export interface NumberEntryCase {
  /** The BMI field typed into; the other holds its `USUAL_TEXT`. */
  readonly field: 'height' | 'weight';
  readonly typed: string;
  /** What the field shows: WebKitGTK keeps what Chromium drops, where they differ. */
  readonly shown: string | { readonly webkit: string; readonly chromium: string };
  /** The index the form shows, or null for none. */
  readonly bmi: string | null;
  /** The message under the field, or null for none. */
  readonly message: string | null;
}

/** What each BMI field holds while the other is typed into. */
export const USUAL_TEXT = { height: '175', weight: '65' } as const;

export const otherField = (field: NumberEntryCase['field']) =>
  field === 'height' ? 'weight' : 'height';

export const NUMBER_ENTRY_CASES: readonly NumberEntryCase[] = [
  { field: 'height', typed: '１７５', shown: '175', bmi: '21.2', message: null },
  { field: 'weight', typed: '６５．５', shown: '65.5', bmi: '21.4', message: null },
  { field: 'height', typed: '－５', shown: '-5', bmi: null, message: '身高需在50-250cm之间' },
  // A paediatric 7.5 mg read as 75 mg: the drop must never pass unnoticed.
  {
    field: 'weight',
    typed: '1,5',
    shown: { webkit: '1,5', chromium: '15' },
    bmi: null,
    message: NOT_A_NUMBER_MESSAGE,
  },
  {
    field: 'weight',
    typed: '１，５',
    shown: { webkit: '1，5', chromium: '15' },
    bmi: null,
    message: NOT_A_NUMBER_MESSAGE,
  },
  {
    field: 'weight',
    typed: '1.5.5',
    shown: { webkit: '1.5.5', chromium: '1.55' },
    bmi: null,
    message: NOT_A_NUMBER_MESSAGE,
  },
  {
    field: 'weight',
    typed: '0x10',
    shown: { webkit: '0x10', chromium: '010' },
    bmi: null,
    message: NOT_A_NUMBER_MESSAGE,
  },
  {
    field: 'weight',
    typed: '１５ｋｇ',
    shown: { webkit: '15ｋｇ', chromium: '15' },
    bmi: null,
    message: NOT_A_NUMBER_MESSAGE,
  },
  { field: 'weight', typed: '65', shown: '65', bmi: '21.2', message: null },
];

/** A mebibyte of digits pasted into the weight field: cut, and so questioned. */
export const LARGE_PASTE = {
  field: 'weight',
  pasted: '1'.repeat(2 ** 20),
  shown: '1'.repeat(NUMBER_TEXT_LIMIT),
  bmi: null,
  message: NOT_A_NUMBER_MESSAGE,
} as const;

export function shownIn(engine: 'webkit' | 'chromium', { shown }: NumberEntryCase): string {
  return typeof shown === 'string' ? shown : shown[engine];
}
