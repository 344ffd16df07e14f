import { describe, expect, it } from 'vitest';
import { calculateDays, daysChartNote, type CalculationType, type DaysInput } from './calculate';

const REFERENCE = '《医疗机构管理条例》及医保相关规定';

const count = (admissionDate: string, dischargeDate: string, calculationType: CalculationType) =>
  calculateDays({ admissionDate, dischargeDate, calculationType }).totalDays;

describe('calculateDays', () => {
  it.each([
    // case, admission, discharge, pure, both days included, both excluded
    ['a four-day stay', '2024-01-01', '2024-01-05', 4, 5, 3],
    ['admitted and discharged the same day', '2024-01-01', '2024-01-01', 0, 1, 0],
    ['discharged the next day', '2024-06-10', '2024-06-11', 1, 2, 0],
    ['discharge three days before admission', '2024-01-05', '2024-01-02', 0, 0, 0],
    ['discharge one day before admission', '2024-01-05', '2024-01-04', 0, 0, 0],
    ['across a year end', '2023-12-30', '2024-01-02', 3, 4, 2],
    ['new year’s eve to new year’s day', '2023-12-31', '2024-01-01', 1, 2, 0],
    ['over 29 February of a leap year', '2024-02-28', '2024-03-01', 2, 3, 1],
    ['over the end of February in a common year', '2023-02-28', '2023-03-01', 1, 2, 0],
    ['1900 is no leap year (a century)', '1900-02-28', '1900-03-01', 1, 2, 0],
    ['2000 is a leap year (divisible by 400)', '2000-02-28', '2000-03-01', 2, 3, 1],
    ['a whole leap year', '2024-01-01', '2025-01-01', 366, 367, 365],
    ['a whole common year', '2023-01-01', '2024-01-01', 365, 366, 364],
    ['a long stay over several years', '2019-07-15', '2024-07-15', 1827, 1828, 1826],
  ])('%s: %s to %s', (_case, admission, discharge, pure, includeBoth, excludeBoth) => {
    expect(count(admission, discharge, 'pure')).toBe(pure);
    expect(count(admission, discharge, 'include_both')).toBe(includeBoth);
    expect(count(admission, discharge, 'exclude_both')).toBe(excludeBoth);
  });

  it.each([
    ['include_both', '包含首尾日'],
    ['exclude_both', '不含首尾日'],
    ['pure', '纯住院天数'],
  ] as const)('names the applied rule %s in Chinese', (calculationType, name) => {
    expect(
      calculateDays({ admissionDate: '2024-01-01', dischargeDate: '2024-01-05', calculationType }),
    ).toEqual({ totalDays: expect.any(Number), calculationType: name, reference: REFERENCE });
  });

  it('counts the plain difference under a rule it does not know', () => {
    const input = {
      admissionDate: '2024-01-01',
      dischargeDate: '2024-01-05',
      calculationType: 'weekly' as CalculationType,
    };
    expect(calculateDays(input)).toEqual({
      totalDays: 4,
      calculationType: '纯住院天数',
      reference: REFERENCE,
    });
  });

  it.each(['', '2023-02-29', '2024/01/05'])('gives no finite count for %j', (text) => {
    const input = { admissionDate: text, dischargeDate: '2024-01-05', calculationType: 'pure' };
    expect(calculateDays(input as DaysInput).totalDays).toBeNaN();
  });
});

describe('daysChartNote', () => {
  it.each<[DaysInput, string]>([
    [
      { admissionDate: '2024-01-01', dischargeDate: '2024-01-05', calculationType: 'pure' },
      '住院天数 4天（纯住院天数）：2024-01-01入院，2024-01-05出院',
    ],
    [
      { admissionDate: '2024-02-28', dischargeDate: '2024-03-01', calculationType: 'include_both' },
      '住院天数 3天（包含首尾日）：2024-02-28入院，2024-03-01出院',
    ],
    [
      { admissionDate: '2024-01-05', dischargeDate: '2024-01-02', calculationType: 'exclude_both' },
      '住院天数 0天（不含首尾日）：2024-01-05入院，2024-01-02出院',
    ],
  ])('%o → %s', (input, note) => {
    expect(daysChartNote(input, calculateDays(input))).toBe(note);
  });
});
