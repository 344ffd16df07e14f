import { afterEach, describe, expect, it, vi } from 'vitest';
import { localDateText } from './calendarDate';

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
