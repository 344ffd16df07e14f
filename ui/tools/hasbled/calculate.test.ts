import { describe, expect, it } from 'vitest';
import { calculateHasBled, HAS_BLED_ITEMS, type HasBledInput } from './calculate';

const LOW = {
  riskLevel: 'low',
  riskText: '低出血风险',
  bleedingRate: '约1-2%',
  recommendation: '可常规抗凝治疗',
};
const HIGH = {
  riskLevel: 'high',
  riskText: '高出血风险',
  bleedingRate: '约4-6%',
  recommendation: 'HAS-BLED≥3分提示高出血风险，需加强监测和随访',
};
const REFERENCE = 'HAS-BLED Score - Pisters et al., Chest 2010';

const everyItem = Object.fromEntries(HAS_BLED_ITEMS.map((item) => [item, true])) as HasBledInput;

describe('calculateHasBled', () => {
  it.each<[string, HasBledInput, number, typeof LOW]>([
    ['empty record: every item absent', {}, 0, LOW],
    ['items explicitly false count nothing', { hypertension: false, alcohol: false }, 0, LOW],
    ['one item', { elderly: true }, 1, LOW],
    ['two items are still low', { hypertension: true, stroke: true }, 2, LOW],
    [
      'renal and liver are two items: 2 points',
      { abnormalRenal: true, abnormalLiver: true },
      2,
      LOW,
    ],
    ['drugs and alcohol are two items: 2 points', { drugs: true, alcohol: true }, 2, LOW],
    ['three items are high', { hypertension: true, stroke: true, elderly: true }, 3, HIGH],
    [
      'both A and both D items with H',
      { abnormalRenal: true, abnormalLiver: true, drugs: true, alcohol: true, hypertension: true },
      5,
      HIGH,
    ],
    ['all nine items', everyItem, 9, HIGH],
  ])('%s', (_case, input, score, level) => {
    expect(calculateHasBled(input)).toEqual({ score, ...level, reference: REFERENCE });
  });

  // Each field must be counted under its own name, exactly once.
  it.each([
    'hypertension',
    'abnormalRenal',
    'abnormalLiver',
    'stroke',
    'bleedingHistory',
    'labileINR',
    'elderly',
    'drugs',
    'alcohol',
  ] as const)('%s alone scores 1 and leaving it out of all nine scores 8', (item) => {
    expect(calculateHasBled({ [item]: true }).score).toBe(1);
    expect(calculateHasBled({ ...everyItem, [item]: false }).score).toBe(8);
  });
});
