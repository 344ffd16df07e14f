import { describe, expect, it } from 'vitest';
import { calculateMews, mewsChartNote, type MewsInput } from './calculate';

/** Every parameter in its 0-point range. */
const CALM: MewsInput = {
  systolicBP: 120,
  heartRate: 80,
  respiratoryRate: 12,
  temperature: 37,
  consciousness: 'A',
};

const scoreWith = (changes: Partial<MewsInput>) => calculateMews({ ...CALM, ...changes }).score;

describe('calculateMews points per parameter, on the number as entered', () => {
  it.each<[keyof MewsInput, number, number]>([
    ['systolicBP', -5, 3],
    ['systolicBP', 0, 3],
    ['systolicBP', 69.9, 3],
    ['systolicBP', 70, 2],
    ['systolicBP', 80, 2],
    ['systolicBP', 80.5, 1],
    ['systolicBP', 81, 1],
    ['systolicBP', 100, 1],
    ['systolicBP', 100.5, 0],
    ['systolicBP', 101, 0],
    ['systolicBP', 199.9, 0],
    ['systolicBP', 200, 1],
    ['systolicBP', 300, 1],
    ['heartRate', 0, 3],
    ['heartRate', 40, 3],
    ['heartRate', 40.5, 2],
    ['heartRate', 50, 2],
    ['heartRate', 50.5, 1],
    ['heartRate', 60, 1],
    ['heartRate', 60.5, 0],
    ['heartRate', 100, 0],
    ['heartRate', 100.5, 0],
    ['heartRate', 101, 1],
    ['heartRate', 110, 1],
    ['heartRate', 110.5, 1],
    ['heartRate', 111, 2],
    ['heartRate', 129.9, 2],
    ['heartRate', 130, 3],
    ['respiratoryRate', 8, 3],
    ['respiratoryRate', 8.9, 3],
    ['respiratoryRate', 9, 0],
    ['respiratoryRate', 14.9, 0],
    ['respiratoryRate', 15, 1],
    ['respiratoryRate', 20, 1],
    ['respiratoryRate', 20.5, 1],
    ['respiratoryRate', 21, 2],
    ['respiratoryRate', 29.9, 2],
    ['respiratoryRate', 30, 3],
    ['temperature', 34.9, 3],
    ['temperature', 35, 2],
    ['temperature', 35.95, 2],
    ['temperature', 36, 0],
    ['temperature', 37.9, 0],
    ['temperature', 38, 1],
    ['temperature', 38.49, 1],
    ['temperature', 38.5, 3],
    ['temperature', 42, 3],
  ])('%s %d scores %d', (parameter, value, points) => {
    expect(scoreWith({ [parameter]: value })).toBe(points);
  });

  it.each<[MewsInput['consciousness'], number]>([
    ['A', 0],
    ['V', 1],
    ['P', 2],
    ['U', 3],
  ])('AVPU %s scores %d', (consciousness, points) => {
    expect(scoreWith({ consciousness })).toBe(points);
  });
});

describe('calculateMews alert levels', () => {
  const NORMAL = { riskLevel: 'normal', riskText: '正常', recommendation: '继续常规监测' };
  const CAUTION = { riskLevel: 'caution', riskText: '警惕', recommendation: '加强监测，通知医生' };
  const DANGER = {
    riskLevel: 'danger',
    riskText: '危险',
    recommendation: '立即评估，考虑升级护理',
  };
  const CRITICAL = {
    riskLevel: 'critical',
    riskText: '极度危险',
    recommendation: '紧急处理，考虑ICU',
  };

  it.each<[string, Partial<MewsInput>, number, typeof NORMAL]>([
    ['all calm', {}, 0, NORMAL],
    ['responds to pain', { consciousness: 'P' }, 2, NORMAL],
    ['unresponsive', { consciousness: 'U' }, 3, CAUTION],
    ['unresponsive, heart rate 101', { consciousness: 'U', heartRate: 101 }, 4, CAUTION],
    ['unresponsive, breathing 21', { consciousness: 'U', respiratoryRate: 21 }, 5, DANGER],
    ['unresponsive, temperature 34', { consciousness: 'U', temperature: 34 }, 6, DANGER],
    [
      'unresponsive, temperature 34, heart rate 101',
      { consciousness: 'U', temperature: 34, heartRate: 101 },
      7,
      CRITICAL,
    ],
    [
      'every parameter at its worst',
      { systolicBP: 60, heartRate: 140, respiratoryRate: 35, temperature: 39, consciousness: 'U' },
      15,
      CRITICAL,
    ],
  ])('%s: %d', (_case, changes, score, level) => {
    expect(calculateMews({ ...CALM, ...changes })).toEqual({
      score,
      ...level,
      reference: 'MEWS - Subbe et al., 2001',
    });
  });
});

describe('mewsChartNote', () => {
  it.each<[Partial<MewsInput>, string]>([
    [{}, 'MEWS评分 0分（正常）：收缩压120mmHg、心率80次/分、呼吸12次/分、体温37°C、意识A'],
    [
      {
        systolicBP: 95,
        heartRate: 115,
        respiratoryRate: 18,
        temperature: 36.5,
        consciousness: 'V',
      },
      'MEWS评分 5分（危险）：收缩压95mmHg (+1)、心率115次/分 (+2)、呼吸18次/分 (+1)、体温36.5°C、意识V (+1)',
    ],
  ])('%j', (changes, note) => {
    const input = { ...CALM, ...changes };
    expect(mewsChartNote(input, calculateMews(input))).toBe(note);
  });
});
