import { describe, expect, it } from 'vitest';
import {
  calculateHasBled,
  HAS_BLED_ITEMS,
  HIGH_CLASS_RATES,
  hasBledChartNote,
  type HasBledInput,
} from './calculate';

const LOW = {
  riskLevel: 'low',
  riskText: '低出血风险',
  bleedingRate: '约1-2%',
  recommendation: '可常规抗凝治疗',
};
const HIGH = {
  riskLevel: 'high',
  riskText: '高出血风险',
  recommendation: 'HAS-BLED≥3分提示高出血风险，需加强监测和随访',
};
const REFERENCE = 'HAS-BLED Score - Pisters et al., Chest 2010';

const everyItem = Object.fromEntries(HAS_BLED_ITEMS.map(({ key }) => [key, true])) as HasBledInput;

/** The first `count` items ticked. */
const firstItems = (count: number) =>
  Object.fromEntries(HAS_BLED_ITEMS.slice(0, count).map(({ key }) => [key, true])) as HasBledInput;

const SPARSE = '（≥6分原文数据不足）';

describe('calculateHasBled', () => {
  it.each<[string, HasBledInput, number, typeof LOW | typeof HIGH]>([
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
    // The rate within the high class depends on the score: see the table below.
    expect(calculateHasBled(input)).toEqual({
      bleedingRate: expect.any(String),
      score,
      ...level,
      reference: REFERENCE,
    });
  });
});

// The derivation cohort's major bleeds per 100 patient-years at 3, 4 and 5
// points were 3.74, 8.70 and 12.50, and too few patients scored more; the
// high class once showed one rate for all of them.
describe('calculateHasBled yearly major-bleeding rate: before → after', () => {
  it.each<[number, string, string]>([
    [0, '约1-2%', '约1-2%'],
    [2, '约1-2%', '约1-2%'],
    [3, '约4-6%', '约3.7%'],
    [4, '约4-6%', '约8.7%'],
    [5, '约4-6%', '约12.5%'],
    [6, '约4-6%', `约12.5%${SPARSE}`],
    [9, '约4-6%', `约12.5%${SPARSE}`],
  ])('%i points: %s → %s', (score, _before, after) => {
    const result = calculateHasBled(firstItems(score));
    expect(result.score).toBe(score);
    expect(result.bleedingRate).toBe(after);
  });

  it('words the rates of the high class in one line, the sparse scores last', () => {
    expect(HIGH_CLASS_RATES).toBe('3分约3.7%；4分约8.7%；≥5分约12.5%（≥6分原文数据不足）');
  });
});

describe('hasBledChartNote', () => {
  it.each<[HasBledInput, string]>([
    [{}, 'HAS-BLED评分 0分（低出血风险），大出血年发生率约1-2%：无危险因素'],
    [
      { abnormalLiver: true, labileINR: true },
      'HAS-BLED评分 2分（低出血风险），大出血年发生率约1-2%：A 肝功能异常、L INR不稳定',
    ],
    [
      firstItems(4),
      'HAS-BLED评分 4分（高出血风险），大出血年发生率约8.7%：H 高血压、A 肾功能异常、A 肝功能异常、S 卒中史',
    ],
    [
      everyItem,
      'HAS-BLED评分 9分（高出血风险），大出血年发生率约12.5%（≥6分原文数据不足）：H 高血压、A 肾功能异常、A 肝功能异常、S 卒中史、B 出血史、L INR不稳定、E 年龄≥65岁、D 抗血小板药物/NSAIDs、D 饮酒',
    ],
  ])('%j', (input, note) => {
    expect(hasBledChartNote(input, calculateHasBled(input))).toBe(note);
  });
});
