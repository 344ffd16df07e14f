/**
 * Rounds `value` to `decimals` places with halves going up (toward +∞):
 * 18.45 → 18.5 at one place. `toFixed` rounds the binary value instead and
 * gets such halves wrong, so results never go through it.
 */
export function roundTo(value: number, decimals: number): number {
  const scale = 10 ** decimals;
  return Math.round(value * scale) / scale;
}
