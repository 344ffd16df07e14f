import { describe, expect, it } from 'vitest';
import {
  apache2ChartNote,
  calculateApache2,
  meanArterialPressure,
  type Apache2Input,
  type Apache2Parameter,
} from './calculate';

/** A patient who scores 0 everywhere; each case changes only what it tests. */
function patient(overrides: Partial<Apache2Input> = {}): Apache2Input {
  return {
    age: 30,
    chronicHealth: 'none',
    temperature: 37,
    systolicBP: 110,
    diastolicBP: 70,
    heartRate: 80,
    respiratoryRate: 16,
    fio2: 0.21,
    pao2: 90,
    arterialPH: 7.4,
    sodium: 140,
    potassium: 4,
    creatinine: 1,
    hematocrit: 40,
    wbc: 8,
    gcs: 15,
    acuteRenalFailure: false,
    ...overrides,
  };
}

describe('calculateApache2 on a patient with nothing abnormal', () => {
  it('scores 0 in every parameter, 0 in total, and the lowest mortality row', () => {
    const result = calculateApache2(patient());
    expect(Object.values(result.parameterScores)).toEqual(Array(12).fill(0));
    expect(result).toMatchObject({
      apsScore: 0,
      agePoints: 0,
      chronicHealthPoints: 0,
      totalScore: 0,
      mortalityRate: '<1%',
      mortalityPercent: 0.5,
      reference: 'Knaus WA, et al. Crit Care Med. 1985',
    });
    expect(Object.keys(result.parameterScores)).toEqual([
      'temperature',
      'map',
      'heartRate',
      'respiratoryRate',
      'oxygenation',
      'arterialPH',
      'sodium',
      'potassium',
      'creatinine',
      'hematocrit',
      'wbc',
      'gcs',
    ]);
  });
});

type ParameterCase = [Apache2Parameter, number, Partial<Apache2Input>];

const pointsOf = (parameter: Apache2Parameter, overrides: Partial<Apache2Input>) =>
  calculateApache2(patient(overrides)).parameterScores[parameter];

describe('calculateApache2 parameter bands, at and just below each bound', () => {
  it.each<ParameterCase>([
    // Temperature, with 38.5–38.9 → 2 and 38–38.4 → 1 as this table has them.
    ['temperature', 4, { temperature: 41 }],
    ['temperature', 3, { temperature: 40.9 }],
    ['temperature', 3, { temperature: 39 }],
    ['temperature', 2, { temperature: 38.9 }],
    ['temperature', 2, { temperature: 38.5 }],
    ['temperature', 1, { temperature: 38.4 }],
    ['temperature', 1, { temperature: 38 }],
    ['temperature', 0, { temperature: 37.9 }],
    ['temperature', 0, { temperature: 36 }],
    ['temperature', 1, { temperature: 35.9 }],
    ['temperature', 1, { temperature: 34 }],
    ['temperature', 2, { temperature: 33.9 }],
    ['temperature', 2, { temperature: 32 }],
    ['temperature', 3, { temperature: 31.9 }],
    ['temperature', 3, { temperature: 30 }],
    ['temperature', 4, { temperature: 29.9 }],
    ['temperature', 4, { temperature: 20 }],
    // MAP from systolic and diastolic; 90–109 scores 1 in this table.
    ['map', 4, { systolicBP: 160, diastolicBP: 160 }],
    ['map', 3, { systolicBP: 159, diastolicBP: 159 }],
    ['map', 3, { systolicBP: 130, diastolicBP: 130 }],
    ['map', 2, { systolicBP: 129, diastolicBP: 129 }],
    ['map', 2, { systolicBP: 110, diastolicBP: 110 }],
    ['map', 1, { systolicBP: 109, diastolicBP: 109 }],
    ['map', 1, { systolicBP: 120, diastolicBP: 80 }],
    ['map', 1, { systolicBP: 90, diastolicBP: 90 }],
    ['map', 0, { systolicBP: 89, diastolicBP: 89 }],
    ['map', 0, { systolicBP: 70, diastolicBP: 70 }],
    ['map', 2, { systolicBP: 69, diastolicBP: 69 }],
    ['map', 2, { systolicBP: 50, diastolicBP: 50 }],
    ['map', 4, { systolicBP: 49, diastolicBP: 49 }],
    // Heart rate: 50–69 → 1 and 40–49 → 2 here.
    ['heartRate', 4, { heartRate: 180 }],
    ['heartRate', 3, { heartRate: 179 }],
    ['heartRate', 3, { heartRate: 140 }],
    ['heartRate', 2, { heartRate: 139 }],
    ['heartRate', 2, { heartRate: 110 }],
    ['heartRate', 0, { heartRate: 109 }],
    ['heartRate', 0, { heartRate: 70 }],
    ['heartRate', 1, { heartRate: 69 }],
    ['heartRate', 1, { heartRate: 50 }],
    ['heartRate', 2, { heartRate: 49 }],
    ['heartRate', 2, { heartRate: 40 }],
    ['heartRate', 4, { heartRate: 39 }],
    ['respiratoryRate', 4, { respiratoryRate: 50 }],
    ['respiratoryRate', 3, { respiratoryRate: 49 }],
    ['respiratoryRate', 3, { respiratoryRate: 35 }],
    ['respiratoryRate', 1, { respiratoryRate: 34 }],
    ['respiratoryRate', 1, { respiratoryRate: 25 }],
    ['respiratoryRate', 0, { respiratoryRate: 24 }],
    ['respiratoryRate', 0, { respiratoryRate: 12 }],
    ['respiratoryRate', 1, { respiratoryRate: 11 }],
    ['respiratoryRate', 1, { respiratoryRate: 10 }],
    ['respiratoryRate', 2, { respiratoryRate: 9 }],
    ['respiratoryRate', 2, { respiratoryRate: 6 }],
    ['respiratoryRate', 4, { respiratoryRate: 5 }],
    // pH: 7.5–7.69 → 3 and 7.45–7.49 → 2 here.
    ['arterialPH', 4, { arterialPH: 7.7 }],
    ['arterialPH', 3, { arterialPH: 7.69 }],
    ['arterialPH', 3, { arterialPH: 7.5 }],
    ['arterialPH', 2, { arterialPH: 7.49 }],
    ['arterialPH', 2, { arterialPH: 7.45 }],
    ['arterialPH', 0, { arterialPH: 7.44 }],
    ['arterialPH', 0, { arterialPH: 7.33 }],
    ['arterialPH', 2, { arterialPH: 7.32 }],
    ['arterialPH', 2, { arterialPH: 7.25 }],
    ['arterialPH', 3, { arterialPH: 7.24 }],
    ['arterialPH', 3, { arterialPH: 7.15 }],
    ['arterialPH', 4, { arterialPH: 7.14 }],
    // Sodium: 120–129 → 1 and 111–119 → 2 here.
    ['sodium', 4, { sodium: 180 }],
    ['sodium', 3, { sodium: 179 }],
    ['sodium', 3, { sodium: 160 }],
    ['sodium', 2, { sodium: 159 }],
    ['sodium', 2, { sodium: 155 }],
    ['sodium', 1, { sodium: 154 }],
    ['sodium', 1, { sodium: 150 }],
    ['sodium', 0, { sodium: 149 }],
    ['sodium', 0, { sodium: 130 }],
    ['sodium', 1, { sodium: 129 }],
    ['sodium', 1, { sodium: 120 }],
    ['sodium', 2, { sodium: 119 }],
    ['sodium', 2, { sodium: 111 }],
    ['sodium', 4, { sodium: 110 }],
    // Potassium: 5.5–5.9 → 2 here.
    ['potassium', 4, { potassium: 7 }],
    ['potassium', 3, { potassium: 6.9 }],
    ['potassium', 3, { potassium: 6 }],
    ['potassium', 2, { potassium: 5.9 }],
    ['potassium', 2, { potassium: 5.5 }],
    ['potassium', 0, { potassium: 5.4 }],
    ['potassium', 0, { potassium: 3.5 }],
    ['potassium', 1, { potassium: 3.4 }],
    ['potassium', 1, { potassium: 3 }],
    ['potassium', 2, { potassium: 2.9 }],
    ['potassium', 2, { potassium: 2.5 }],
    ['potassium', 4, { potassium: 2.4 }],
    // Creatinine: below 0.6 → 1 here.
    ['creatinine', 4, { creatinine: 3.5 }],
    ['creatinine', 3, { creatinine: 3.4 }],
    ['creatinine', 3, { creatinine: 2 }],
    ['creatinine', 2, { creatinine: 1.9 }],
    ['creatinine', 2, { creatinine: 1.5 }],
    ['creatinine', 0, { creatinine: 1.4 }],
    ['creatinine', 0, { creatinine: 0.6 }],
    ['creatinine', 1, { creatinine: 0.5 }],
    ['hematocrit', 4, { hematocrit: 60 }],
    ['hematocrit', 2, { hematocrit: 59.9 }],
    ['hematocrit', 2, { hematocrit: 50 }],
    ['hematocrit', 1, { hematocrit: 49.9 }],
    ['hematocrit', 1, { hematocrit: 46 }],
    ['hematocrit', 0, { hematocrit: 45.9 }],
    ['hematocrit', 0, { hematocrit: 30 }],
    ['hematocrit', 2, { hematocrit: 29.9 }],
    ['hematocrit', 2, { hematocrit: 20 }],
    ['hematocrit', 4, { hematocrit: 19.9 }],
    // White cells: 20–39.9 → 3, 15–19.9 → 2, 2–2.9 → 1, below 2 → 4 here.
    ['wbc', 4, { wbc: 40 }],
    ['wbc', 3, { wbc: 39.9 }],
    ['wbc', 3, { wbc: 20 }],
    ['wbc', 2, { wbc: 19.9 }],
    ['wbc', 2, { wbc: 15 }],
    ['wbc', 0, { wbc: 14.9 }],
    ['wbc', 0, { wbc: 3 }],
    ['wbc', 1, { wbc: 2.9 }],
    ['wbc', 1, { wbc: 2.5 }],
    ['wbc', 1, { wbc: 2 }],
    ['wbc', 4, { wbc: 1.9 }],
    // GCS banded 0 to 4, not 15 minus GCS.
    ['gcs', 0, { gcs: 15 }],
    ['gcs', 1, { gcs: 14 }],
    ['gcs', 1, { gcs: 13 }],
    ['gcs', 2, { gcs: 12 }],
    ['gcs', 2, { gcs: 10 }],
    ['gcs', 3, { gcs: 9 }],
    ['gcs', 3, { gcs: 7 }],
    ['gcs', 4, { gcs: 6 }],
    ['gcs', 4, { gcs: 3 }],
  ])('%s → %i with %o', (parameter, points, overrides) => {
    expect(pointsOf(parameter, overrides)).toBe(points);
  });
});

describe('calculateApache2 mean arterial pressure', () => {
  it.each([
    // 80 + 40/3 = 93.33 → 93; 80 + 41/3 = 93.67 → 94.
    [120, 80, 93],
    [121, 80, 94],
    // 89 + 1.5/3 = 89.5: a half rounds up, into the 90 band.
    [90.5, 89, 90],
    [89, 89, 89],
    // No check that systolic exceeds diastolic.
    [60, 90, 80],
  ])('systolic %d over diastolic %d is %d', (systolic, diastolic, map) => {
    expect(meanArterialPressure(systolic, diastolic)).toBe(map);
  });

  it('scores the rounded MAP: 89.5 rounds to 90 and takes the 90–109 point', () => {
    expect(pointsOf('map', { systolicBP: 90.5, diastolicBP: 89 })).toBe(1);
    expect(pointsOf('map', { systolicBP: 90.4, diastolicBP: 89 })).toBe(0);
  });
});

describe('calculateApache2 oxygenation', () => {
  it.each<[string, number, number, number]>([
    // From FiO₂ 0.5 up, the PaO₂/FiO₂ ratio is scored.
    ['ratio 400 at FiO₂ 0.5', 0.5, 200, 1],
    ['ratio 500', 0.5, 250, 0],
    ['ratio 499.8', 0.5, 249.9, 1],
    ['ratio 350', 1, 350, 1],
    ['ratio 349', 1, 349, 2],
    ['ratio 200', 1, 200, 2],
    ['ratio 199', 1, 199, 3],
    ['ratio 100', 1, 100, 3],
    ['ratio 99', 1, 99, 4],
    // Below FiO₂ 0.5 the PaO₂ itself, on the published bands.
    ['room-air PaO₂ 90', 0.21, 90, 0],
    ['PaO₂ 200 just below FiO₂ 0.5', 0.49, 200, 0],
    ['PaO₂ 90 at FiO₂ 0', 0, 90, 0],
    ['PaO₂ 70.1', 0.21, 70.1, 0],
    ['PaO₂ 70', 0.21, 70, 1],
    ['PaO₂ 60.5', 0.21, 60.5, 1],
    ['PaO₂ 60', 0.21, 60, 3],
    ['PaO₂ 55', 0.21, 55, 3],
    ['PaO₂ 54.9', 0.21, 54.9, 4],
    ['PaO₂ 0', 0.4, 0, 4],
    // The same PaO₂ of 60 on either side of FiO₂ 0.5: 3 by PaO₂, then ratio 120 → 3.
    ['PaO₂ 60 at FiO₂ 0.5', 0.5, 60, 3],
    ['PaO₂ 300 at FiO₂ 0.5, ratio 600', 0.5, 300, 0],
  ])('%s → %i', (_case, fio2, pao2, points) => {
    expect(pointsOf('oxygenation', { fio2, pao2 })).toBe(points);
  });
});

describe('calculateApache2 acute renal failure', () => {
  it.each([
    // Creatinine points without and with acute renal failure: doubled, at most 4.
    [1, 0, 0],
    [0.5, 1, 2],
    [1.5, 2, 4],
    [2, 3, 4],
    [3.5, 4, 4],
  ])('creatinine %d scores %i, and %i with acute renal failure', (creatinine, plain, doubled) => {
    expect(pointsOf('creatinine', { creatinine })).toBe(plain);
    expect(pointsOf('creatinine', { creatinine, acuteRenalFailure: true })).toBe(doubled);
  });
});

describe('calculateApache2 age and chronic health', () => {
  it.each([
    [0, 0],
    [44, 0],
    [45, 2],
    [54, 2],
    [55, 3],
    [64, 3],
    [65, 5],
    [74, 5],
    [75, 6],
    [120, 6],
  ])('age %i gives %i points', (age, points) => {
    const result = calculateApache2(patient({ age }));
    expect(result.agePoints).toBe(points);
    expect(result.totalScore).toBe(points);
  });

  it.each([
    ['none', 0],
    ['elective_surgery', 0],
    ['emergency_surgery', 5],
    ['medical', 5],
    ['unknown', 0],
  ])('chronic health %s gives %i points', (chronicHealth, points) => {
    const result = calculateApache2(
      patient({ chronicHealth: chronicHealth as Apache2Input['chronicHealth'] }),
    );
    expect(result.chronicHealthPoints).toBe(points);
    expect(result.totalScore).toBe(points);
  });
});

describe('calculateApache2 totals and mortality', () => {
  it.each<[number, Partial<Apache2Input>, string, number]>([
    [4, { gcs: 3 }, '<1%', 0.5],
    [5, { age: 45, heartRate: 69, temperature: 38, gcs: 13 }, '1-2%', 1.5],
    [9, { age: 75, gcs: 7 }, '1-2%', 1.5],
    [10, { age: 75, gcs: 3 }, '2-6%', 4],
    [14, { age: 75, chronicHealth: 'emergency_surgery', gcs: 13, creatinine: 1.5 }, '2-6%', 4],
    [15, { age: 75, chronicHealth: 'medical', gcs: 3 }, '7-16%', 11],
    [20, { age: 75, chronicHealth: 'medical', gcs: 3, wbc: 1, sodium: 150 }, '15-40%', 25],
  ])('a total of %i reads %s, about %d%%', (total, overrides, rate, percent) => {
    const result = calculateApache2(patient(overrides));
    expect([result.totalScore, result.mortalityRate, result.mortalityPercent]).toEqual([
      total,
      rate,
      percent,
    ]);
  });

  /** Readings that each score 4, in the order they are added to a patient. */
  const FOUR_POINTS: Partial<Apache2Input>[] = [
    { temperature: 25 },
    { heartRate: 30 },
    { respiratoryRate: 3 },
    { sodium: 100 },
    { potassium: 2 },
    { hematocrit: 10 },
    { wbc: 1 },
    { pao2: 50 },
    { creatinine: 4 },
    { systolicBP: 40, diastolicBP: 40 },
    { arterialPH: 7 },
  ];

  /** An elderly medical patient (11 points) with `count` four-point readings and the given GCS. */
  const severelyIll = (count: number, gcs: number) =>
    patient(
      Object.assign({ age: 75, chronicHealth: 'medical', gcs }, ...FOUR_POINTS.slice(0, count)),
    );

  it.each<[number, number, number, string, number]>([
    // total, four-point readings, GCS (15 → 0, 14 → 1, 12 → 2, 9 → 3, 6 → 4)
    [25, 3, 12, '30-55%', 42],
    [29, 4, 12, '30-55%', 42],
    [30, 4, 9, '45-70%', 55],
    [35, 6, 15, '55-80%', 65],
    [40, 7, 14, '65-85%', 75],
    [44, 8, 14, '65-85%', 75],
    [45, 8, 12, '75-95%', 85],
    [54, 10, 9, '75-95%', 85],
    [55, 10, 6, '>90%', 92],
  ])('a total of %i reads %s, about %d%%', (total, count, gcs, rate, percent) => {
    const result = calculateApache2(severelyIll(count, gcs));
    expect([result.totalScore, result.mortalityRate, result.mortalityPercent]).toEqual([
      total,
      rate,
      percent,
    ]);
  });

  it('reaches at most 59: 48 physiology points, 6 for age and 5 for chronic health', () => {
    const worst = { ...severelyIll(11, 3), acuteRenalFailure: true, age: 120 };
    expect(calculateApache2(worst)).toMatchObject({
      apsScore: 48,
      totalScore: 59,
      mortalityRate: '>90%',
      mortalityPercent: 92,
    });
  });
});

describe('apache2ChartNote', () => {
  it('gives the total, its parts, the mortality and each parameter that scored', () => {
    const input = patient({ age: 60, systolicBP: 120, diastolicBP: 80, gcs: 13 });
    expect(apache2ChartNote(input, calculateApache2(input))).toBe(
      'APACHE II 评分 5分（APS 2 + 年龄 3 + 慢性健康 0），预估住院死亡率 1-2%：MAP1 GCS1',
    );
  });

  it('says so when no physiology point was scored', () => {
    const input = patient();
    expect(apache2ChartNote(input, calculateApache2(input))).toBe(
      'APACHE II 评分 0分（APS 0 + 年龄 0 + 慢性健康 0），预估住院死亡率 <1%：各项生理指标0分',
    );
  });
});
