import { describe, expect, it } from 'vitest';
import {
  calculateCreatinineClearance,
  cockcroftGault,
  convertCreatinineToMgdl,
  creatinineChartNote,
  findCkdStage,
  idealBodyWeight,
  type CreatinineInput,
  type CreatinineUnit,
  type Gender,
} from './calculate';

const REFERENCE = 'Cockcroft DW, Gault MH. Nephron. 1976';

/** A man of 65, 70 kg, creatinine 1.2 mg/dL: 60.8 mL/min. */
const MAN: CreatinineInput = {
  age: 65,
  weight: 70,
  gender: 'male',
  serumCreatinine: 1.2,
  serumCreatinineUnit: 'mg/dL',
  weightType: 'actual',
};

describe('convertCreatinineToMgdl', () => {
  it.each<[number, CreatinineUnit, number]>([
    [1.2, 'mg/dL', 1.2],
    [0.004, 'mg/dL', 0.004],
    [80, 'μmol/L', 0.9],
    [88.42, 'μmol/L', 1],
    [1.2, 'μmol/L', 0.01],
    [0.45, 'μmol/L', 0.01],
    // Positive, yet 0.00 mg/dL once rounded: the form refuses these.
    [0.44, 'μmol/L', 0],
    [0.3, 'μmol/L', 0],
  ])('%d %s is %d mg/dL', (value, unit, mgdl) => {
    expect(convertCreatinineToMgdl(value, unit)).toBe(mgdl);
  });
});

describe('idealBodyWeight', () => {
  it.each<[number, Gender, number]>([
    [170, 'male', 65.9],
    [160, 'female', 52.4],
    [152.4, 'male', 50],
    [155, 'male', 52.4],
    [100, 'male', 2.6],
    // No lower limit: a short woman comes to 0 kg or below.
    [102.3, 'female', 0.1],
    [102.2, 'female', 0],
    [100, 'female', -1.9],
  ])('%d cm, %s: %d kg', (height, gender, weight) => {
    expect(idealBodyWeight(height, gender)).toBe(weight);
  });
});

describe('cockcroftGault', () => {
  it.each<[string, [number, number, number, Gender], number]>([
    ['a man', [65, 70, 1.2, 'male'], 60.8],
    // 60.76… × 0.85 = 51.65… → 51.6; reducing the rounded 60.8 would give 51.7.
    ['a woman: reduced before rounding', [65, 70, 1.2, 'female'], 51.6],
    ['no upper clamp', [18, 300, 0.01, 'male'], 50833.3],
  ])('%s', (_case, [age, weight, creatinine, gender], clearance) => {
    expect(cockcroftGault(age, weight, creatinine, gender)).toBe(clearance);
  });
});

describe('findCkdStage', () => {
  it.each([
    [50833.3, 'G1'],
    [90, 'G1'],
    [89.9, 'G2'],
    [60, 'G2'],
    [59.9, 'G3a'],
    [30, 'G3a'],
    [29.9, 'G4'],
    [15, 'G4'],
    [14.9, 'G5'],
    [0, 'G5'],
    [-3, 'G5'],
  ])('%d mL/min is %s', (clearance, stage) => {
    expect(findCkdStage(clearance).stage).toBe(stage);
  });
});

describe('calculateCreatinineClearance', () => {
  it('fills the record for a man by measured weight', () => {
    expect(calculateCreatinineClearance(MAN)).toEqual({
      ccr: 60.8,
      category: 'G2: 肾功能轻度下降',
      categoryKey: 'G2',
      interpretation: '肾功能轻度下降，需定期监测肾功能，评估肾毒性药物使用。',
      reference: REFERENCE,
      formula: 'Ccr = [(140-65) × 体重 70kg] / (72 × SCr 1.2mg/dL)',
    });
  });

  // Each value is one that another order of rounding would change.
  it.each<[string, Partial<CreatinineInput>, number, string, string]>([
    [
      'a woman: reduced before rounding (not 51.7)',
      { gender: 'female' },
      51.6,
      'G3a',
      'Ccr = [(140-65) × 体重 70kg] / (72 × SCr 1.2mg/dL) × 0.85(女性)',
    ],
    [
      '80 μmol/L is taken as the rounded 0.9 mg/dL (80.6 from 0.9048…)',
      { serumCreatinine: 80, serumCreatinineUnit: 'μmol/L' },
      81,
      'G2',
      'Ccr = [(140-65) × 体重 70kg] / (72 × SCr 0.9mg/dL)',
    ],
    [
      'the ideal weight is taken as the rounded 52.4 kg (90.9 from 52.35…)',
      { age: 40, serumCreatinine: 0.8, weightType: 'ideal', height: 155 },
      91,
      'G1',
      'Ccr = [(140-40) × IBW 52.4kg] / (72 × SCr 0.8mg/dL)',
    ],
    [
      'the stage follows the rounded clearance (89.958… shows as 90)',
      { age: 40, weight: 64.77, serumCreatinine: 1 },
      90,
      'G1',
      'Ccr = [(140-40) × 体重 64.77kg] / (72 × SCr 1mg/dL)',
    ],
    [
      'a man 170 cm tall by ideal weight',
      { weightType: 'ideal', height: 170 },
      57.2,
      'G3a',
      'Ccr = [(140-65) × IBW 65.9kg] / (72 × SCr 1.2mg/dL)',
    ],
    [
      'a woman by ideal weight and μmol/L',
      {
        age: 70,
        gender: 'female',
        serumCreatinine: 100,
        serumCreatinineUnit: 'μmol/L',
        weightType: 'ideal',
        height: 160,
      },
      38.3,
      'G3a',
      'Ccr = [(140-70) × IBW 52.4kg] / (72 × SCr 1.13mg/dL) × 0.85(女性)',
    ],
    [
      '1.2 read as μmol/L is 0.01 mg/dL',
      { serumCreatinineUnit: 'μmol/L' },
      7291.7,
      'G1',
      'Ccr = [(140-65) × 体重 70kg] / (72 × SCr 0.01mg/dL)',
    ],
  ])('%s', (_case, changes, ccr, stage, formula) => {
    const result = calculateCreatinineClearance({ ...MAN, ...changes });
    expect([result.ccr, result.categoryKey, result.formula]).toEqual([ccr, stage, formula]);
  });
});

describe('creatinineChartNote', () => {
  it.each<[Partial<CreatinineInput>, string]>([
    [
      {},
      '肌酐清除率 60.8 mL/min（G2: 肾功能轻度下降）：男性，65岁，体重70 kg，血肌酐1.2 mg/dL（Cockcroft-Gault）',
    ],
    [
      {
        gender: 'female',
        serumCreatinine: 80,
        serumCreatinineUnit: 'μmol/L',
        weightType: 'ideal',
        height: 160,
      },
      '肌酐清除率 51.6 mL/min（G3a: 肾功能轻中度下降）：女性，65岁，理想体重52.4 kg（身高160 cm），血肌酐80 μmol/L（0.9 mg/dL）（Cockcroft-Gault）',
    ],
  ])('%j', (changes, note) => {
    const input = { ...MAN, ...changes };
    expect(creatinineChartNote(input, calculateCreatinineClearance(input))).toBe(note);
  });
});
