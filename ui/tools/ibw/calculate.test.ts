import { describe, expect, it } from 'vitest';
import {
  calculateIbw,
  hasIdealWeight,
  ibwChartNote,
  indexColour,
  type IbwCategory,
  type IbwResult,
} from './calculate';

const BLUE = '#2196f3';
const GREEN = '#4caf50';
const ORANGE = '#ff9800';
const RED = '#f44336';

describe('calculateIbw', () => {
  it.each<[string, number, number, boolean, IbwResult]>([
    [
      'a man under his ideal weight keeps his actual weight as adjusted weight',
      170,
      65,
      true,
      { ibw: 66, abw: 65, bmi: 22.5, category: '正常' },
    ],
    [
      'an obese woman: 52.416 + 0.4 × 27.584 = 63.4496',
      160,
      80,
      false,
      { ibw: 52.4, abw: 63.4, bmi: 31.2, category: '肥胖' },
    ],
    [
      'a man over his ideal weight',
      180,
      100,
      true,
      { ibw: 75.1, abw: 85.1, bmi: 30.9, category: '肥胖' },
    ],
    [
      'a man of 152.4 cm has exactly the base weight, and no excess at it',
      152.4,
      50,
      true,
      { ibw: 50, abw: 50, bmi: 21.5, category: '正常' },
    ],
    [
      'a woman under 152.4 cm falls below the base weight',
      150,
      40,
      false,
      { ibw: 43.3, abw: 40, bmi: 17.8, category: '偏瘦' },
    ],
  ])('%s', (_case, height, weight, male, result) => {
    expect(calculateIbw(height, weight, male)).toEqual(result);
  });

  // At 100 cm the index equals the weight, which puts each cut-off in reach.
  it.each<[number, number, IbwCategory, string]>([
    [18.44, 18.4, '偏瘦', BLUE],
    [18.49, 18.5, '偏瘦', GREEN],
    [18.5, 18.5, '正常', GREEN],
    [23.94, 23.9, '正常', GREEN],
    [23.99, 24, '正常', ORANGE],
    [24, 24, '超重', ORANGE],
    [27.96, 28, '超重', RED],
    [28, 28, '肥胖', RED],
  ])(
    'index %d: shown as %d, classed %s from the unrounded value, coloured %s from the rounded one',
    (weight, shown, category, colour) => {
      const result = calculateIbw(100, weight, true);
      expect([result.bmi, result.category, indexColour(result.bmi)]).toEqual([
        shown,
        category,
        colour,
      ]);
    },
  );

  it('a man of 170 cm and 69.3 kg shows 24 in orange although his class is 正常', () => {
    const result = calculateIbw(170, 69.3, true);
    expect([result.bmi, result.category, indexColour(result.bmi)]).toEqual([24, '正常', ORANGE]);
  });
});

describe('hasIdealWeight', () => {
  it.each([
    ['a man of 97.6 cm (0.132 kg)', 97.6, true, true],
    ['a man of 97.5 cm (0.041 kg, shown as 0)', 97.5, true, false],
    ['a man of 60 cm', 60, true, false],
    ['a woman of 102.5 cm (0.091 kg)', 102.5, false, true],
    ['a woman of 102.4 cm (0 kg)', 102.4, false, false],
    ['a woman of 97.6 cm', 97.6, false, false],
  ])('%s: %s', (_case, height, male, has) => {
    expect(hasIdealWeight(calculateIbw(height, 20, male))).toBe(has);
  });
});

describe('ibwChartNote', () => {
  it.each([
    [
      170,
      65,
      true,
      '理想体重 66 kg（Devine公式），调整体重 65 kg，BMI 22.5 kg/m²（正常）：男性，身高170 cm，体重65 kg',
    ],
    [
      160,
      80,
      false,
      '理想体重 52.4 kg（Devine公式），调整体重 63.4 kg，BMI 31.2 kg/m²（肥胖）：女性，身高160 cm，体重80 kg',
    ],
  ])('%d cm, %d kg, male %s → %s', (height, weight, male, note) => {
    expect(ibwChartNote({ height, weight, male }, calculateIbw(height, weight, male))).toBe(note);
  });
});
