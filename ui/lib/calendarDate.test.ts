import { afterEach, describe, expect, it, vi } from 'vitest';
import { localDateText, localDateTimeText, localTimeText, utcMidnight } from './calendarDate';

afterEach(() => vi.unstubAllEnvs());

/** Switches this process to `zone` and proves the switch took hold at `instant`. */
function inZone(zone: string, instant: string) {
  vi.stubEnv('TZ', zone);
  const date = new Date(instant);
  // Without this the test could pass in UTC, where local and UTC dates agree.
  expect(date.getDate()).not.toBe(date.getUTCDate());
  return date;
}

describe('localDateText', () => {
  it('gives the Beijing date where the UTC date is still yesterday', () => {
    // 07:30 in Beijing on 1 June is 23:30 UTC on 31 May.
    expect(localDateText(inZone('Asia/Shanghai', '2024-05-31T23:30:00Z'))).toBe('2024-06-01');
  });

  it('gives the local date west of Greenwich, where UTC is already tomorrow', () => {
    expect(localDateText(inZone('America/New_York', '2024-01-01T02:00:00Z'))).toBe('2023-12-31');
  });

  it('pads month, day and short years', () => {
    const early = new Date(2024, 0, 5);
    early.setFullYear(7);
    expect(localDateText(early)).toBe('0007-01-05');
  });
});

describe('utcMidnight', () => {
  it.each([
    ['2024-01-05', Date.UTC(2024, 0, 5)],
    ['2024-02-29', Date.UTC(2024, 1, 29)],
    ['2000-02-29', Date.UTC(2000, 1, 29)],
    ['1970-01-01', 0],
    ['275760-09-13', 8.64e15],
  ])('reads %s as its UTC midnight', (text, midnight) => {
    expect(utcMidnight(text)).toBe(midnight);
  });

  it('keeps a year below 100 as written, where Date.UTC would move it into the 1900s', () => {
    expect(new Date(utcMidnight('0007-01-05')!).toISOString()).toBe('0007-01-05T00:00:00.000Z');
  });

  it.each([
    '',
    '2023-02-29',
    '1900-02-29',
    '2024-04-31',
    '2024-13-01',
    '2024-00-10',
    '2024-01-00',
    '2024-1-5',
    '24-01-05',
    '2024/01/05',
    '2024-01-05T00:00',
    ' 2024-01-05',
    '275760-09-14',
  ])('reads %j as no calendar day', (text) => {
    expect(utcMidnight(text)).toBeUndefined();
  });

  it('gives UTC midnight in a zone east of Greenwich too', () => {
    vi.stubEnv('TZ', 'Asia/Shanghai');
    expect(new Date(2024, 0, 5).getTimezoneOffset()).toBe(-480);
    expect(utcMidnight('2024-01-05')).toBe(Date.UTC(2024, 0, 5));
  });
});

describe('localTimeText and localDateTimeText', () => {
  // Local clock readings, so the table holds in every time zone; the process
  // runs under whatever locale its machine has, often an English one, where
  // the engine's own time of day reads "2:05:09 PM".
  it.each([
    [new Date(2027, 0, 3, 14, 5, 9), '14:05:09', '14:05', '2027-01-03 14:05'],
    [new Date(2026, 11, 15, 8, 46, 29), '08:46:29', '08:46', '2026-12-15 08:46'],
    [new Date(2024, 1, 29, 0, 0, 0), '00:00:00', '00:00', '2024-02-29 00:00'],
    [new Date(2024, 11, 31, 23, 59, 59), '23:59:59', '23:59', '2024-12-31 23:59'],
    [new Date(2024, 5, 1, 12, 0, 0), '12:00:00', '12:00', '2024-06-01 12:00'],
  ])('writes %s as %s, %s and %s', (instant, seconds, minutes, dateTime) => {
    expect(localTimeText(instant)).toBe(seconds);
    expect(localTimeText(instant, 'minute')).toBe(minutes);
    expect(localDateTimeText(instant)).toBe(dateTime);
  });

  it('reads the clock in the machine’s own zone', () => {
    // 06:05:09 UTC is 14:05:09 in Beijing.
    vi.stubEnv('TZ', 'Asia/Shanghai');
    expect(localDateTimeText(new Date('2026-12-15T06:05:09Z'))).toBe('2026-12-15 14:05');
    expect(localTimeText(new Date('2026-12-15T16:30:00Z'))).toBe('00:30:00');
  });
});
