import { describe, expect, it } from 'vitest';
import {
  BRADEN_DEFAULTS,
  BRADEN_HIGHEST,
  BRADEN_LOWEST,
  bradenChartNote,
  calculateBraden,
  type BradenInput,
} from './calculate';

const REFERENCE = 'Braden压疮风险评估量表（修订版）';
const ORDER: (keyof BradenInput)[] = [
  'perception',
  'moisture',
  'activity',
  'mobility',
  'nutrition',
  'friction',
];

/** The defaults lowered sub-scale by sub-scale, in the form's order, until they add up to `score`. */
function inputScoring(score: number): BradenInput {
  const input = { ...BRADEN_DEFAULTS };
  let excess = BRADEN_HIGHEST - score;
  for (const key of ORDER) {
    const lowered = Math.min(excess, input[key] - 1);
    input[key] -= lowered;
    excess -= lowered;
  }
  return input;
}

describe('calculateBraden', () => {
  it('starts from every sub-scale at its best, friction and shear at 3, for 23 points', () => {
    expect(BRADEN_DEFAULTS).toEqual({
      perception: 4,
      moisture: 4,
      activity: 4,
      mobility: 4,
      nutrition: 4,
      friction: 3,
    });
    expect(calculateBraden(BRADEN_DEFAULTS)).toEqual({
      score: 23,
      riskLevel: 'no_risk',
      riskText: '无风险',
      recommendation: '基础护理',
      reference: REFERENCE,
    });
  });

  it.each(ORDER)('counts %s: at 1 point it lowers the total by its own drop', (key) => {
    const input = { ...BRADEN_DEFAULTS, [key]: 1 };
    expect(calculateBraden(input).score).toBe(23 - (BRADEN_DEFAULTS[key] - 1));
  });

  it('spans 6 to 23', () => {
    expect([BRADEN_LOWEST, BRADEN_HIGHEST]).toEqual([6, 23]);
  });
});

describe('calculateBraden risk levels at every edge', () => {
  const NO_RISK = { riskLevel: 'no_risk', riskText: '无风险', recommendation: '基础护理' };
  const LOW = { riskLevel: 'low', riskText: '低危', recommendation: '常规护理' };
  const MODERATE = { riskLevel: 'moderate', riskText: '中危', recommendation: '定时翻身' };
  const HIGH = { riskLevel: 'high', riskText: '高危', recommendation: '加强翻身与皮肤护理' };
  const VERY_HIGH = {
    riskLevel: 'very_high',
    riskText: '极高危',
    recommendation: '需立即采取预防措施',
  };

  it.each<[number, typeof LOW]>([
    [23, NO_RISK],
    [19, NO_RISK],
    [18, LOW],
    [15, LOW],
    [14, MODERATE],
    [13, MODERATE],
    [12, HIGH],
    [10, HIGH],
    [9, VERY_HIGH],
    [6, VERY_HIGH],
  ])('%d', (score, level) => {
    expect(calculateBraden(inputScoring(score))).toEqual({ score, ...level, reference: REFERENCE });
  });
});

describe('bradenChartNote', () => {
  it.each<[Partial<BradenInput>, string]>([
    [{}, 'Braden压疮评估 23分（无风险）：感知4 潮湿4 活动4 移动4 营养4 摩擦/剪切3'],
    [
      { moisture: 2, activity: 2, nutrition: 2, friction: 2 },
      'Braden压疮评估 16分（低危）：感知4 潮湿2 活动2 移动4 营养2 摩擦/剪切2',
    ],
  ])('%j', (changes, note) => {
    const input = { ...BRADEN_DEFAULTS, ...changes };
    expect(bradenChartNote(input, calculateBraden(input))).toBe(note);
  });
});
