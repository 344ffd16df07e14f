/**
 * Reading typed field text as numbers. A field that yields no finite number
 * counts as not entered and reads as `undefined`; `Number(text)` must never be
 * used instead, since it turns an empty field into 0.
 */

/** `text`'s longest leading decimal prefix, as `parseFloat` reads it ("12abc" → 12). */
export function readDecimal(text: string): number | undefined {
  return finiteOrUndefined(parseFloat(text));
}

/** `text`'s leading whole number, as `parseInt(text, 10)` reads it ("12.9" → 12). */
export function readWhole(text: string): number | undefined {
  return finiteOrUndefined(parseInt(text, 10));
}

// "Infinity" or an overflowing "1e999" is no measurement; treating it as not
// entered keeps it out of every calculation.
function finiteOrUndefined(value: number): number | undefined {
  return Number.isFinite(value) ? value : undefined;
}
