import { afterEach, describe, expect, it, vi } from 'vitest';
import { calculateDays } from './calculate';

// Day counts must not depend on the zone the machine runs in. Local midnights
// around a daylight-saving change lie 23 or 25 hours apart, which a count from
// local dates would turn into a day too few or too many.

afterEach(() => vi.unstubAllEnvs());

/** Switches this process to `zone` and proves the span really holds a change there. */
function inZoneWithChange(zone: string, admission: string, discharge: string) {
  vi.stubEnv('TZ', zone);
  const offset = (text: string) => new Date(`${text}T00:00`).getTimezoneOffset();
  expect(offset(admission)).not.toBe(offset(discharge));
}

describe('calculateDays across a daylight-saving change', () => {
  it.each([
    ['America/New_York', 'spring forward', '2024-03-09', '2024-03-11', 2],
    ['America/New_York', 'fall back', '2024-11-02', '2024-11-04', 2],
    ['Europe/Berlin', 'spring forward', '2024-03-30', '2024-04-01', 2],
    ['Europe/Berlin', 'fall back', '2024-10-26', '2024-10-28', 2],
    ['Europe/Berlin', 'into summer time', '2024-03-01', '2024-08-01', 153],
    ['Australia/Sydney', 'fall back in April', '2024-04-06', '2024-04-08', 2],
  ])('in %s (%s) %s to %s is %d days', (zone, _change, admission, discharge, days) => {
    inZoneWithChange(zone, admission, discharge);
    const count = (calculationType: 'pure' | 'include_both' | 'exclude_both') =>
      calculateDays({ admissionDate: admission, dischargeDate: discharge, calculationType })
        .totalDays;
    expect([count('pure'), count('include_both'), count('exclude_both')]).toEqual([
      days,
      days + 1,
      days - 1,
    ]);
  });
});
