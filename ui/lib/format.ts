import { roundTo } from './round';

/** The shortest decimal form of `value` for display: 23 rather than "23.0". */
export function formatNumber(value: number): string {
  return String(value);
}

/**
 * `value` rounded with halves up and shown with exactly `decimals` places:
 * 1 → "1.00", 1.045 → "1.05". The rounding is `roundTo`'s; `toFixed` only
 * pads the already rounded number, since on its own it would round the
 * binary value and show 1.045 as "1.04".
 */
export function formatFixed(value: number, decimals: number): string {
  return roundTo(value, decimals).toFixed(decimals);
}
