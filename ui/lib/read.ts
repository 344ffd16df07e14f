/**
 * Reading typed field text as numbers. A field that yields no finite number
 * counts as not entered and reads as `undefined`; `Number(text)` must never be
 * used instead, since it turns an empty field into 0.
 */
import type { NumberEntry } from './numberEntry';

// A number as a field shows it: an optional sign, digits with at most one
// point (".5" and "500." as well), and an optional exponent ("1e3").
const NUMBER_AS_TYPED = /^[-+]?(?:\d+\.?\d*|\.\d+)(?:[eE][-+]?\d+)?$/;

/** Whether `text` is a number as a person types it; "", "1,5", "1.5.5" and "15kg" are not. */
export function isNumberText(text: string): boolean {
  return NUMBER_AS_TYPED.test(text);
}

/** `text`'s longest leading decimal prefix, as `parseFloat` reads it ("12abc" → 12). */
export function readDecimal(text: string): number | undefined {
  return finiteOrUndefined(parseFloat(text));
}

/**
 * `text`'s leading number without its fraction ("12.9" → 12), where it begins
 * with a digit; an exponent counts, so "1e3" is 1000, the number the field
 * shows, not the 1 that `parseInt` stops at.
 */
export function readWhole(text: string): number | undefined {
  if (Number.isNaN(parseInt(text, 10))) return undefined;
  return finiteOrUndefined(Math.trunc(parseFloat(text)));
}

// "Infinity" or an overflowing "1e999" is no measurement; treating it as not
// entered keeps it out of every calculation.
function finiteOrUndefined(value: number): number | undefined {
  return Number.isFinite(value) ? value : undefined;
}

/**
 * The number a field shows, read whole or as a decimal; undefined while it
 * shows none: empty, unreadable, or no number as typed.
 */
export function readEntry(
  { text, unreadable }: NumberEntry,
  { whole = false }: { whole?: boolean } = {},
): number | undefined {
  if (unreadable || !isNumberText(text)) return undefined;
  return whole ? readWhole(text) : readDecimal(text);
}
