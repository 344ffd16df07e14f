/**
 * Calendar dates as a date field holds them (yyyy-mm-dd), and the local date
 * and time of day of an instant as every screen writes them. A date field
 * names a day, not an instant: writing one takes the local date, and reading
 * one gives UTC midnight, so that counting days never meets a daylight-saving
 * change.
 */

const pad = (value: number, width: number) => String(value).padStart(width, '0');

/**
 * The calendar date of `instant` in the machine's own time zone, as a date
 * field holds it (yyyy-mm-dd). At 07:00 in Beijing the UTC date is still
 * yesterday, so the UTC date (`toISOString`) must never stand in for it.
 */
export function localDateText(instant: Date): string {
  return `${pad(instant.getFullYear(), 4)}-${pad(instant.getMonth() + 1, 2)}-${pad(instant.getDate(), 2)}`;
}

const DATE_TEXT = /^(\d{4,})-(\d{2})-(\d{2})$/;

/**
 * The UTC midnight (epoch milliseconds) of the day a date field's text names,
 * or undefined for an empty text or one naming no calendar day ("2023-02-29").
 * Local midnights are 23 or 25 hours apart across a daylight-saving change;
 * UTC midnights are always whole days apart.
 */
export function utcMidnight(text: string): number | undefined {
  const match = DATE_TEXT.exec(text);
  if (!match) return undefined;
  const [year, month, day] = match.slice(1).map(Number);
  const date = new Date(0);
  // Unlike Date.UTC, setUTCFullYear keeps the years 0–99 as written.
  date.setUTCFullYear(year, month - 1, day);
  const named = date.getUTCMonth() === month - 1 && date.getUTCDate() === day;
  return named ? date.getTime() : undefined;
}

/**
 * The local time of day of `instant` on the 24-hour clock, as zh-CN writes it
 * ("08:46:29", or "08:46" to the minute). Written out by hand rather than by
 * the engine's locale rules, which under an English system locale give
 * "8:46:29 AM".
 */
export function localTimeText(instant: Date, to: 'second' | 'minute' = 'second'): string {
  const minutes = `${pad(instant.getHours(), 2)}:${pad(instant.getMinutes(), 2)}`;
  return to === 'second' ? `${minutes}:${pad(instant.getSeconds(), 2)}` : minutes;
}

/** The local date and time of `instant` to the minute, as a nursing record writes it: "2027-01-03 14:05". */
export function localDateTimeText(instant: Date): string {
  return `${localDateText(instant)} ${localTimeText(instant, 'minute')}`;
}
