import { describe, expect, it } from 'vitest';
import {
  bodySurfaceArea,
  calculatePediatricDose,
  pediatricChartNote,
  type PediatricDoseInput,
} from './calculate';

const REFERENCE = '《中国国家处方集（儿童版）》';

/** 20 kg, 110 cm (0.7817… m²), 10 mg/kg twice a day. */
const CHILD: PediatricDoseInput = {
  weight: 20,
  height: 110,
  dose: 10,
  frequency: 2,
  method: 'weight',
};

/** bsa, dailyDose, singleDose, dosePerKg, dosePerM2 */
const figures = (input: Partial<PediatricDoseInput>) => {
  const result = calculatePediatricDose({ ...CHILD, ...input });
  return [result.bsa, result.dailyDose, result.singleDose, result.dosePerKg, result.dosePerM2];
};

describe('bodySurfaceArea', () => {
  it.each([
    [110, 20, 0.7817359599705717],
    [50, 3.5, 0.22047927592204922],
    // Mosteller's square: height × weight = 3600 gives exactly 1 m².
    [100, 36, 1],
    [180, 20, 1],
    [60, 60, 1],
    // The decimal half 1.045 m², kept unrounded here.
    [100, 39.3129, 1.045],
  ])('%d cm and %d kg: %d m²', (height, weight, area) => {
    expect(bodySurfaceArea(height, weight)).toBe(area);
  });
});

describe('calculatePediatricDose', () => {
  it('fills the whole record for a child dosed by weight', () => {
    expect(calculatePediatricDose(CHILD)).toEqual({
      bsa: 0.78,
      dailyDose: 200,
      singleDose: 100,
      dosePerKg: 10,
      dosePerM2: 255.84,
      reference: REFERENCE,
    });
  });

  it.each<[string, Partial<PediatricDoseInput>, number[]]>([
    [
      'by surface area: 300 mg/m² three times a day',
      { dose: 300, frequency: 3, method: 'bsa' },
      [0.78, 234.52, 78.17, 11.73, 300],
    ],
    [
      'a newborn: 4.375 mg rounds up to 4.38; per m² from the unrounded 0.2205 m² (not 79.55)',
      { weight: 3.5, height: 50, dose: 5, frequency: 4 },
      [0.22, 17.5, 4.38, 5, 79.37],
    ],
    // Halves whose binary value lies just below the printed half, where toFixed rounds down.
    [
      '2.295 mg/kg: single 11.475 → 11.48, per kg 2.295 → 2.3',
      { weight: 10, height: 100, dose: 2.295 },
      [0.53, 22.95, 11.48, 2.3, 43.54],
    ],
    [
      'an area of exactly 1.045 m² → 1.05, daily 10.45 mg',
      { weight: 39.3129, height: 100, dose: 10, method: 'bsa' },
      [1.05, 10.45, 5.23, 0.27, 10],
    ],
    // √(height × weight ÷ 3600) = 59/60 here; taking √(height × weight) ÷ 60 instead
    // gives 3.2449… and 3.24.
    [
      'the area in the order √(height × weight ÷ 3600): 3.3 × 59/60 = 3.245 → 3.25',
      { weight: 29.5, height: 118, dose: 3.3, frequency: 1, method: 'bsa' },
      [0.98, 3.25, 3.25, 0.11, 3.3],
    ],
    // From the rounded 57.74 mg the single dose would be 14.44, and from the
    // rounded 37.95 mg the dose per kg 6.33.
    [
      'single dose from the unrounded daily 57.735 mg',
      { weight: 5, height: 60, dose: 200, frequency: 4, method: 'bsa' },
      [0.29, 57.74, 14.43, 11.55, 200],
    ],
    [
      'dose per kg from the unrounded daily 37.947 mg',
      { weight: 6, height: 60, dose: 120, method: 'bsa' },
      [0.32, 37.95, 18.97, 6.32, 120],
    ],
    [
      'an area that rounds to 0 m² still gives the dose per m² from the unrounded area',
      { weight: 0.001, height: 0.001, dose: 1, frequency: 1 },
      [0, 0, 0, 1, 60],
    ],
  ])('%s', (_case, input, expected) => {
    expect(figures(input)).toEqual(expected);
  });

  it.each([
    [1, 200],
    [2, 100],
    [3, 66.67],
    [4, 50],
  ] as const)('%d times a day changes only the single dose: %d mg', (frequency, single) => {
    expect(figures({ frequency })).toEqual([0.78, 200, single, 10, 255.84]);
  });

  it.each([0.5, 10, 37.25, 300])(
    'returns the prescribed %d in its own unit under either method',
    (dose) => {
      expect(calculatePediatricDose({ ...CHILD, dose }).dosePerKg).toBe(dose);
      expect(calculatePediatricDose({ ...CHILD, dose, method: 'bsa' }).dosePerM2).toBe(dose);
    },
  );
});

describe('pediatricChartNote', () => {
  it.each<[Partial<PediatricDoseInput>, string]>([
    [
      {},
      '儿童用药换算 单次100 mg，每日2次（日总200 mg）：按体重10 mg/kg/日，体重20 kg，身高110 cm，体表面积0.78 m²，折合255.84 mg/m²/日',
    ],
    [
      { dose: 300, frequency: 3, method: 'bsa' },
      '儿童用药换算 单次78.17 mg，每日3次（日总234.52 mg）：按体表面积300 mg/m²/日，体重20 kg，身高110 cm，体表面积0.78 m²，折合11.73 mg/kg/日',
    ],
    [
      { weight: 36, height: 100, dose: 2.5, frequency: 1 },
      '儿童用药换算 单次90 mg，每日1次（日总90 mg）：按体重2.5 mg/kg/日，体重36 kg，身高100 cm，体表面积1.00 m²，折合90 mg/m²/日',
    ],
  ])('%j', (changes, note) => {
    const input = { ...CHILD, ...changes };
    expect(pediatricChartNote(input, calculatePediatricDose(input))).toBe(note);
  });
});
