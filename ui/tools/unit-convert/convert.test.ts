import { describe, expect, it } from 'vitest';
import {
  conversionTableEntries,
  convertUnit,
  evaluatePh,
  findUnitCategory,
  unitCategories,
  unitLabel,
} from './convert';

const convert = (category: string, value: number, fromUnit: string, toUnit: string) =>
  convertUnit({ category, value, fromUnit, toUnit });

describe('convertUnit between the two units of a category', () => {
  it.each<[string, number, string, string, number, string]>([
    ['blood_glucose', 5.5, 'mmol/L', 'mg/dL', 99.1, '5.5 mmol/L × 18.018 = 99.1 mg/dL'],
    ['blood_glucose', 5.5, 'mg/dL', 'mmol/L', 0.31, '5.5 mg/dL ÷ 18.018 = 0.31 mmol/L'],
    ['blood_glucose', 100, 'mg/dL', 'mmol/L', 5.55, '100 mg/dL ÷ 18.018 = 5.55 mmol/L'],
    ['creatinine', 100, 'μmol/L', 'mg/dL', 1.13, '100 μmol/L ÷ 88.42 = 1.13 mg/dL'],
    ['creatinine', 1.2, 'mg/dL', 'μmol/L', 106.1, '1.2 mg/dL × 88.42 = 106.1 μmol/L'],
    ['bun', 5, 'mmol/L', 'mg/dL', 14, '5 mmol/L × 2.8 = 14 mg/dL'],
    ['bun', 14, 'mg/dL', 'mmol/L', 5, '14 mg/dL ÷ 2.8 = 5 mmol/L'],
    ['cholesterol', 5.2, 'mmol/L', 'mg/dL', 201.08, '5.2 mmol/L × 38.67 = 201.08 mg/dL'],
    ['cholesterol', 200, 'mg/dL', 'mmol/L', 5.17, '200 mg/dL ÷ 38.67 = 5.17 mmol/L'],
    ['temperature', 37, 'C', 'F', 98.6, '37℃ × 1.8 + 32 = 98.6℉'],
    ['temperature', 100, 'F', 'C', 37.8, '(100℉ - 32) × 5/9 = 37.8℃'],
    ['temperature', -40, 'C', 'F', -40, '-40℃ × 1.8 + 32 = -40℉'],
    ['temperature', -40, 'F', 'C', -40, '(-40℉ - 32) × 5/9 = -40℃'],
    // 0.133 kPa per mmHg, not 0.1333: 10 kPa is 75.19 mmHg here.
    ['blood_gas', 40, 'mmHg', 'kPa', 5.32, '40 mmHg × 0.133 = 5.32 kPa'],
    ['blood_gas', 10, 'kPa', 'mmHg', 75.19, '10 kPa ÷ 0.133 = 75.19 mmHg'],
    ['blood_glucose', -5, 'mmol/L', 'mg/dL', -90.09, '-5 mmol/L × 18.018 = -90.09 mg/dL'],
    ['creatinine', 0, 'mg/dL', 'μmol/L', 0, '0 mg/dL × 88.42 = 0 μmol/L'],
  ])('%s %d %s → %s: %d', (category, value, fromUnit, toUnit, outputValue, formula) => {
    expect(convert(category, value, fromUnit, toUnit)).toEqual({
      inputValue: value,
      inputUnit: fromUnit,
      outputValue,
      outputUnit: toUnit,
      formula,
      category,
    });
  });

  // Each of these is an exact decimal half that toFixed, rounding the binary
  // value, takes down (135.135 → "135.13"); halves go up, toward +∞.
  it.each<[string, number, string, string, number]>([
    ['blood_glucose', 7.5, 'mmol/L', 'mg/dL', 135.14],
    ['creatinine', 0.75, 'mg/dL', 'μmol/L', 66.32],
    ['bun', 0.21, 'mg/dL', 'mmol/L', 0.08],
    ['cholesterol', 3.5, 'mmol/L', 'mg/dL', 135.35],
    ['blood_gas', 65, 'mmHg', 'kPa', 8.65],
    ['temperature', 2.25, 'C', 'F', 36.1],
    ['temperature', -48.75, 'C', 'F', -55.7],
    ['temperature', -49.45, 'F', 'C', -45.2],
  ])('rounds the half of %s %d %s → %s up to %d', (category, value, fromUnit, toUnit, rounded) => {
    expect(convert(category, value, fromUnit, toUnit).outputValue).toBe(rounded);
  });

  it('rounds temperatures to one place and the rest to two', () => {
    expect(convert('temperature', 36.6, 'C', 'F').outputValue).toBe(97.9);
    expect(convert('blood_glucose', 6.1, 'mmol/L', 'mg/dL').outputValue).toBe(109.91);
  });

  it('takes the direction from the target unit and the wording from the source unit', () => {
    // Both sides alike, which the form never allows: the target is not
    // mmol/L, so the value is multiplied, while the wording follows mg/dL.
    expect(convert('blood_glucose', 2, 'mg/dL', 'mg/dL')).toMatchObject({
      outputValue: 36.04,
      formula: '2 mg/dL ÷ 18.018 = 36.04 mmol/L',
    });
  });
});

describe('convertUnit for blood pH', () => {
  it('keeps the value unrounded and rates it', () => {
    expect(convert('blood_ph', 7.355, 'pH', 'pH')).toEqual({
      inputValue: 7.355,
      inputUnit: 'pH',
      outputValue: 7.355,
      outputUnit: 'pH',
      formula: 'pH值 7.355（无换算，仅评估）',
      category: 'blood_ph',
      evaluation: '正常',
    });
  });

  it.each([
    [7.3499, '酸中毒'],
    [7.34, '酸中毒'],
    [7.35, '正常'],
    [7.4, '正常'],
    [7.45, '正常'],
    [7.4501, '碱中毒'],
    [7.46, '碱中毒'],
  ])('pH %d is %s', (ph, evaluation) => {
    expect(evaluatePh(ph)).toBe(evaluation);
    expect(convert('blood_ph', ph, 'pH', 'pH').evaluation).toBe(evaluation);
  });
});

describe('convertUnit for an unknown category', () => {
  it.each(['sodium', '', 'BLOOD_GLUCOSE', 'toString'])(
    '%j gives the value back unchanged',
    (id) => {
      expect(convert(id, 140.123, 'mmol/L', 'mg/dL')).toEqual({
        inputValue: 140.123,
        inputUnit: 'mmol/L',
        outputValue: 140.123,
        outputUnit: 'mg/dL',
        formula: '未知分类',
        category: id,
      });
    },
  );
});

describe('unitCategories', () => {
  it('lists the seven categories in tab order with their units, defaults, formulas and standards', () => {
    expect(
      unitCategories.map((c) => [
        c.id,
        c.name,
        c.units.map((unit) => `${unit.value}=${unit.label}`).join(' '),
        `${c.defaultFrom}→${c.defaultTo}`,
        c.formula,
        c.reverseFormula,
        c.reference,
      ]),
    ).toEqual([
      [
        'blood_glucose',
        '血糖',
        'mmol/L=mmol/L mg/dL=mg/dL',
        'mmol/L→mg/dL',
        'mg/dL = mmol/L × 18.018',
        'mmol/L = mg/dL ÷ 18.018',
        'IFCC标准',
      ],
      [
        'creatinine',
        '肌酐',
        'μmol/L=μmol/L mg/dL=mg/dL',
        'μmol/L→mg/dL',
        'mg/dL = μmol/L ÷ 88.42',
        'μmol/L = mg/dL × 88.42',
        // Before: "Jaffe法标准", an assay, which says nothing of the factor.
        '按肌酐摩尔质量换算（1 mg/dL＝88.4 μmol/L）',
      ],
      [
        'bun',
        '血尿素氮',
        'mmol/L=mmol/L mg/dL=mg/dL',
        'mmol/L→mg/dL',
        'mg/dL = mmol/L × 2.8',
        'mmol/L = mg/dL ÷ 2.8',
        '临床实验室标准',
      ],
      [
        'cholesterol',
        '胆固醇',
        'mmol/L=mmol/L mg/dL=mg/dL',
        'mmol/L→mg/dL',
        'mg/dL = mmol/L × 38.67',
        'mmol/L = mg/dL ÷ 38.67',
        'ATP III指南',
      ],
      [
        'temperature',
        '体温',
        'C=℃ F=℉',
        'C→F',
        '℉ = ℃ × 1.8 + 32',
        '℃ = (℉ - 32) ÷ 1.8',
        '国际温标',
      ],
      [
        'blood_gas',
        '血气',
        'mmHg=mmHg kPa=kPa',
        'mmHg→kPa',
        'kPa = mmHg × 0.133',
        'mmHg = kPa ÷ 0.133',
        '血气分析标准',
      ],
      [
        'blood_ph',
        '血pH',
        'pH=pH',
        'pH→pH',
        'pH值评估（无换算）',
        'pH值评估（无换算）',
        '酸碱平衡标准',
      ],
    ]);
  });

  it('marks only blood pH as rated, with its normal range', () => {
    const rated = unitCategories.filter((c) => c.hasEvaluation);
    expect(rated.map((c) => [c.id, c.evaluationNormal])).toEqual([
      ['blood_ph', '正常范围：7.35-7.45'],
    ]);
    expect(unitCategories.filter((c) => c.evaluationNormal !== undefined)).toEqual(rated);
  });

  it('writes μ as the Greek letter mu (U+03BC), not the micro sign', () => {
    expect(findUnitCategory('creatinine')?.units[0].value.codePointAt(0)).toBe(0x3bc);
  });

  it('shows temperature codes as their symbols, any unknown code as itself', () => {
    const temperature = findUnitCategory('temperature')!;
    expect([
      unitLabel(temperature, 'C'),
      unitLabel(temperature, 'F'),
      unitLabel(temperature, 'K'),
    ]).toEqual(['℃', '℉', 'K']);
  });

  it('finds no category for an unknown id', () => {
    expect(findUnitCategory('toString')).toBeUndefined();
  });
});

describe('conversionTableEntries', () => {
  it('lists six rows, blood gas before temperature and no pH row', () => {
    expect(
      conversionTableEntries.map(({ category, conversions: [{ from, to, factor }] }) => [
        category,
        from,
        to,
        factor,
      ]),
    ).toEqual([
      ['血糖', 'mmol/L', 'mg/dL', '×18.018'],
      ['肌酐', 'μmol/L', 'mg/dL', '÷88.42'],
      ['血尿素氮', 'mmol/L', 'mg/dL', '×2.8'],
      ['胆固醇', 'mmol/L', 'mg/dL', '×38.67'],
      ['血气', 'mmHg', 'kPa', '×0.133'],
      ['体温', '℃', '℉', '×1.8+32'],
    ]);
  });
});
