import { describe, expect, it } from 'vitest';
import { unitConvertChartNote } from './chartNote';
import { convertUnit, type UnitConversionInput } from './convert';

describe('unitConvertChartNote', () => {
  it.each<[UnitConversionInput, string]>([
    [
      { category: 'blood_glucose', value: 7.5, fromUnit: 'mmol/L', toUnit: 'mg/dL' },
      '单位换算 血糖 7.5 mmol/L = 135.14 mg/dL',
    ],
    [
      { category: 'creatinine', value: 1.2, fromUnit: 'mg/dL', toUnit: 'μmol/L' },
      '单位换算 肌酐 1.2 mg/dL = 106.1 μmol/L',
    ],
    [
      { category: 'temperature', value: 100, fromUnit: 'F', toUnit: 'C' },
      '单位换算 体温 100 ℉ = 37.8 ℃',
    ],
    [
      { category: 'blood_ph', value: 7.34, fromUnit: 'pH', toUnit: 'pH' },
      '单位换算 血pH 7.34（酸中毒）',
    ],
    [
      { category: 'sodium', value: 140, fromUnit: 'mmol/L', toUnit: 'mg/dL' },
      '单位换算 未知分类 140',
    ],
  ])('%j', (input, note) => {
    expect(unitConvertChartNote(input, convertUnit(input))).toBe(note);
  });
});
