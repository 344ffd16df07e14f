const pad = (value: number, width: number) => String(value).padStart(width, '0');

/**
 * The calendar date of `instant` in the machine's own time zone, as a date
 * field holds it (yyyy-mm-dd). At 07:00 in Beijing the UTC date is still
 * yesterday, so the UTC date (`toISOString`) must never stand in for it.
 */
export function localDateText(instant: Date): string {
  return `${pad(instant.getFullYear(), 4)}-${pad(instant.getMonth() + 1, 2)}-${pad(instant.getDate(), 2)}`;
}
