import { describe, expect, it } from 'vitest';
import { calculateCurb65, curb65ChartNote, type Curb65Input } from './calculate';

const REFERENCE = 'CURB-65 Score - Lim et al., Thorax 2003';

const LEVELS = {
  low: {
    riskLevel: 'low',
    riskText: '低危',
    mortalityRate: '0.6-2.7%',
    recommendation: '可考虑门诊治疗',
  },
  moderate: {
    riskLevel: 'moderate',
    riskText: '中危',
    mortalityRate: '约6.8%',
    recommendation: '建议住院治疗',
  },
  high: {
    riskLevel: 'high',
    riskText: '高危',
    mortalityRate: '约14.0%',
    recommendation: '需要住院治疗，可能需要ICU',
  },
  very_high: {
    riskLevel: 'very_high',
    riskText: '极高危',
    mortalityRate: '约27.8%',
    recommendation: '需住院治疗，建议ICU监护',
  },
};

const WELL: Curb65Input = {
  confusion: false,
  bun: 5,
  respiratoryRate: 18,
  systolicBP: 120,
  diastolicBP: 80,
  age: 50,
};

const scoreOf = (changes: Partial<Curb65Input>) => calculateCurb65({ ...WELL, ...changes }).score;

describe('calculateCurb65 criteria', () => {
  it.each<[string, Partial<Curb65Input>, number]>([
    ['no criterion', {}, 0],
    ['confusion', { confusion: true }, 1],
    ['urea 7 is not above 7', { bun: 7 }, 0],
    ['urea 7.1', { bun: 7.1 }, 1],
    ['a negative urea', { bun: -3 }, 0],
    ['respiratory rate 29', { respiratoryRate: 29 }, 0],
    ['respiratory rate 30', { respiratoryRate: 30 }, 1],
    ['age 64', { age: 64 }, 0],
    ['age 65', { age: 65 }, 1],
    ['pressure 90/61', { systolicBP: 90, diastolicBP: 61 }, 0],
    ['systolic 89', { systolicBP: 89, diastolicBP: 61 }, 1],
    ['diastolic 60', { systolicBP: 90, diastolicBP: 60 }, 1],
    ['both pressures low share one point', { systolicBP: 80, diastolicBP: 50 }, 1],
  ])('%s', (_case, changes, score) => {
    expect(scoreOf(changes)).toBe(score);
  });
});

describe('calculateCurb65 classes', () => {
  it.each<[Partial<Curb65Input>, number, keyof typeof LEVELS]>([
    [{}, 0, 'low'],
    [{ age: 80 }, 1, 'low'],
    [{ age: 80, bun: 9 }, 2, 'moderate'],
    [{ age: 80, bun: 9, confusion: true }, 3, 'high'],
    [{ age: 80, bun: 9, confusion: true, respiratoryRate: 32 }, 4, 'very_high'],
    [
      { age: 80, bun: 9, confusion: true, respiratoryRate: 32, systolicBP: 85, diastolicBP: 50 },
      5,
      'very_high',
    ],
  ])('%j scores %d', (changes, score, level) => {
    expect(calculateCurb65({ ...WELL, ...changes })).toEqual({
      score,
      ...LEVELS[level],
      reference: REFERENCE,
    });
  });
});

describe('curb65ChartNote', () => {
  it.each<[Partial<Curb65Input>, string]>([
    [
      {},
      'CURB-65评分 0分（低危），30天死亡率0.6-2.7%：无阳性指标；尿素5mmol/L，呼吸18次/分，血压120/80mmHg，年龄50岁',
    ],
    [
      { confusion: true, bun: 8.2, systolicBP: 85, diastolicBP: 50, age: 70 },
      'CURB-65评分 4分（极高危），30天死亡率约27.8%：意识障碍、尿素>7mmol/L、收缩压<90mmHg或舒张压≤60mmHg、年龄≥65岁；尿素8.2mmol/L，呼吸18次/分，血压85/50mmHg，年龄70岁',
    ],
    [
      { respiratoryRate: 30, bun: -1.5 },
      'CURB-65评分 1分（低危），30天死亡率0.6-2.7%：呼吸频率≥30次/分；尿素-1.5mmol/L，呼吸30次/分，血压120/80mmHg，年龄50岁',
    ],
  ])('%j', (changes, note) => {
    const input = { ...WELL, ...changes };
    expect(curb65ChartNote(input, calculateCurb65(input))).toBe(note);
  });
});
