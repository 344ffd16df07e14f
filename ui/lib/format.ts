/** The shortest decimal form of `value` for display: 23 rather than "23.0". */
export function formatNumber(value: number): string {
  return String(value);
}
