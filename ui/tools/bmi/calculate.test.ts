import { describe, expect, it } from 'vitest';
import { bmiChartNote, calculateBmi, type BmiCategory } from './calculate';

const ADVICE: Record<BmiCategory, string> = {
  偏瘦: '建议增加营养摄入，排查消耗性疾病（如甲亢、恶性肿瘤等）',
  正常: '体重正常，保持当前生活方式和饮食习惯',
  超重: '建议控制饮食，增加运动，预防代谢综合征',
  肥胖: '建议积极减重，评估代谢指标（血糖、血脂、血压），必要时医学干预',
};

describe('calculateBmi', () => {
  it.each<[string, number, number, number, BmiCategory]>([
    ['typical adult, raw 22.49…', 170, 65, 22.5, '正常'],
    ['raw just under 18.5 in binary rounds up into 正常', 160, 47.36, 18.5, '正常'],
    ['raw 23.95 rounds half up to 24', 100, 23.95, 24, '超重'],
    ['raw exactly 20', 175, 61.25, 20, '正常'],
    // 54.4 / 1.6² is 21.25 on paper but 21.249999999999996 in binary, in this
    // order of operations; 10000 × 54.4 / 160² would give 21.25 and so 21.3.
    ['raw index is taken in the written order of operations', 160, 54.4, 21.2, '正常'],
    ['height out of range still computes', 30, 60, 666.7, '肥胖'],
    // At 100 cm the index equals the weight, which puts each band edge in reach.
    ['18.44 stays below the first cut-off', 100, 18.44, 18.4, '偏瘦'],
    ['18.45 rounds onto the first cut-off', 100, 18.45, 18.5, '正常'],
    ['18.5 belongs to 正常', 100, 18.5, 18.5, '正常'],
    ['23.94 stays 正常', 100, 23.94, 23.9, '正常'],
    ['raw 23.96 is classified as the rounded 24', 100, 23.96, 24, '超重'],
    ['24 belongs to 超重', 100, 24, 24, '超重'],
    ['27.94 stays 超重', 100, 27.94, 27.9, '超重'],
    ['27.95 rounds onto 28', 100, 27.95, 28, '肥胖'],
    ['28 belongs to 肥胖', 100, 28, 28, '肥胖'],
    ['very low index', 180, 40, 12.3, '偏瘦'],
  ])('%s (%d cm, %d kg → %d %s)', (_case, height, weight, bmi, category) => {
    expect(calculateBmi({ height, weight })).toEqual({
      bmi,
      category,
      interpretation: ADVICE[category],
      reference: '正常范围：18.5-23.9 kg/m²（中国成人BMI标准）',
    });
  });
});

describe('bmiChartNote', () => {
  it.each([
    [170, 65, 'BMI 22.5 kg/m²（正常），身高170 cm，体重65 kg'],
    [175, 61.25, 'BMI 20 kg/m²（正常），身高175 cm，体重61.25 kg'],
    [160.5, 90, 'BMI 34.9 kg/m²（肥胖），身高160.5 cm，体重90 kg'],
  ])('%d cm, %d kg → %s', (height, weight, note) => {
    expect(bmiChartNote({ height, weight }, calculateBmi({ height, weight }))).toBe(note);
  });
});
