import { describe, expect, it } from 'vitest';
import { calculateHasBled, HAS_BLED_ITEMS, hasBledChartNote, type HasBledInput } from './calculate';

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

const everyItem = Object.fromEntries(HAS_BLED_ITEMS.map(({ key }) => [key, true])) as HasBledInput;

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
});

describe('hasBledChartNote', () => {
  it.each<[HasBledInput, string]>([
    [{}, 'HAS-BLED评分 0分（低出血风险），大出血年发生率约1-2%：无危险因素'],
    [
      { abnormalLiver: true, labileINR: true },
      'HAS-BLED评分 2分（低出血风险），大出血年发生率约1-2%：A 肝功能异常、L INR不稳定',
    ],
    [
      everyItem,
      'HAS-BLED评分 9分（高出血风险），大出血年发生率约4-6%：H 高血压、A 肾功能异常、A 肝功能异常、S 卒中史、B 出血史、L INR不稳定、E 年龄≥65岁、D 抗血小板药物/NSAIDs、D 饮酒',
    ],
  ])('%j', (input, note) => {
    expect(hasBledChartNote(input, calculateHasBled(input))).toBe(note);
  });
});
