import { bandOf } from '../../lib/scoring';
import { APACHE2_REFERENCE } from './meta';

export type ChronicHealth = 'none' | 'elective_surgery' | 'emergency_surgery' | 'medical';

export interface Apache2Input {
  /** Whole years. */
  age: number;
  chronicHealth: ChronicHealth;
  /** Body temperature, °C. */
  temperature: number;
  /** mmHg. */
  systolicBP: number;
  /** mmHg. */
  diastolicBP: number;
  /** Beats per minute. */
  heartRate: number;
  /** Breaths per minute. */
  respiratoryRate: number;
  /** Inspired oxygen fraction as a decimal (0.21 = room air). */
  fio2: number;
  /** Arterial oxygen partial pressure, mmHg. */
  pao2: number;
  arterialPH: number;
  /** Serum sodium, mEq/L. */
  sodium: number;
  /** Serum potassium, mEq/L. */
  potassium: number;
  /** Serum creatinine, mg/dL. */
  creatinine: number;
  /** Haematocrit, %. */
  hematocrit: number;
  /** White cell count, ×10³/mm³. */
  wbc: number;
  /** Glasgow Coma Scale total, whole points. */
  gcs: number;
  acuteRenalFailure: boolean;
}

export type ParameterPoints = 0 | 1 | 2 | 3 | 4;

export interface Apache2ParameterScores {
  temperature: ParameterPoints;
  map: ParameterPoints;
  heartRate: ParameterPoints;
  respiratoryRate: ParameterPoints;
  oxygenation: ParameterPoints;
  arterialPH: ParameterPoints;
  sodium: ParameterPoints;
  potassium: ParameterPoints;
  creatinine: ParameterPoints;
  hematocrit: ParameterPoints;
  wbc: ParameterPoints;
  gcs: ParameterPoints;
}

export type Apache2Parameter = keyof Apache2ParameterScores;

export interface Apache2Result {
  parameterScores: Apache2ParameterScores;
  /** The acute physiology score: the twelve parameter points added up, 0 to 48. */
  apsScore: number;
  agePoints: number;
  chronicHealthPoints: number;
  /** 0 to 59. */
  totalScore: number;
  mortalityRate: string;
  mortalityPercent: number;
  reference: string;
}

/**
 * A parameter's points read from its highest band down: the first lower bound
 * the value reaches gives the points, and a value below every bound gets
 * `otherwise`.
 */
interface Ladder {
  readonly from: readonly (readonly [atLeast: number, points: ParameterPoints])[];
  readonly otherwise: ParameterPoints;
}

function climb({ from, otherwise }: Ladder, value: number): ParameterPoints {
  return from.find(([atLeast]) => value >= atLeast)?.[1] ?? otherwise;
}

// This tool's own point table. Several rows deviate from the commonly
// published one on purpose and must stay: temperature 38.5–38.9 scores 2 and
// 38–38.4 scores 1; MAP 90–109 scores 1; heart rate 55–69 scores 1 and 40–49
// scores 2; pH 7.5–7.59 scores 3 and 7.45–7.49 scores 2; sodium 120–129
// scores 1 and 111–119 scores 2; potassium 5.5–5.9 scores 2; creatinine
// under 0.6 scores 1; white cells 20–39.9 score 3, 15–19.9 score 2, 2–2.9
// score 1 and 1–1.9 score 4; GCS is banded 0 to 4 rather than 15 minus GCS.
const LADDERS = {
  temperature: {
    from: [
      [41, 4],
      [39, 3],
      [38.5, 2],
      [38, 1],
      [36, 0],
      [34, 1],
      [32, 2],
      [30, 3],
    ],
    otherwise: 4,
  },
  map: {
    from: [
      [160, 4],
      [130, 3],
      [110, 2],
      [90, 1],
      [70, 0],
      [50, 2],
    ],
    otherwise: 4,
  },
  heartRate: {
    from: [
      [180, 4],
      [140, 3],
      [110, 2],
      [70, 0],
      [50, 1],
      [40, 2],
    ],
    otherwise: 4,
  },
  respiratoryRate: {
    from: [
      [50, 4],
      [35, 3],
      [25, 1],
      [12, 0],
      [10, 1],
      [6, 2],
    ],
    otherwise: 4,
  },
  arterialPH: {
    from: [
      [7.7, 4],
      [7.5, 3],
      [7.45, 2],
      [7.33, 0],
      [7.25, 2],
      [7.15, 3],
    ],
    otherwise: 4,
  },
  sodium: {
    from: [
      [180, 4],
      [160, 3],
      [155, 2],
      [150, 1],
      [130, 0],
      [120, 1],
      [111, 2],
    ],
    otherwise: 4,
  },
  potassium: {
    from: [
      [7, 4],
      [6, 3],
      [5.5, 2],
      [3.5, 0],
      [3, 1],
      [2.5, 2],
    ],
    otherwise: 4,
  },
  creatinine: {
    from: [
      [3.5, 4],
      [2, 3],
      [1.5, 2],
      [0.6, 0],
    ],
    otherwise: 1,
  },
  hematocrit: {
    from: [
      [60, 4],
      [50, 2],
      [46, 1],
      [30, 0],
      [20, 2],
    ],
    otherwise: 4,
  },
  wbc: {
    from: [
      [40, 4],
      [20, 3],
      [15, 2],
      [3, 0],
      [2, 1],
    ],
    otherwise: 4,
  },
  gcs: {
    from: [
      [15, 0],
      [13, 1],
      [10, 2],
      [7, 3],
    ],
    otherwise: 4,
  },
  /** PaO₂/FiO₂ at an FiO₂ of 0.5 or more. */
  oxygenationRatio: {
    from: [
      [500, 0],
      [350, 1],
      [200, 2],
      [100, 3],
    ],
    otherwise: 4,
  },
} as const satisfies Record<string, Ladder>;

/** The mean arterial pressure that is scored: whole mmHg, halves rounded up. */
export function meanArterialPressure(systolicBP: number, diastolicBP: number): number {
  return Math.round(diastolicBP + (systolicBP - diastolicBP) / 3);
}

// Below an FiO₂ of 0.5 the oxygen tension itself is scored on the published
// bands (Knaus 1985): above 70 mmHg 0, 61–70 1, 55–60 3, below 55 4. The
// ratio bands do not apply here; on them a normal room-air PaO₂ of 90 mmHg
// would score the maximum.
function oxygenationPoints(fio2: number, pao2: number): ParameterPoints {
  if (fio2 >= 0.5) return climb(LADDERS.oxygenationRatio, pao2 / fio2);
  if (pao2 > 70) return 0;
  if (pao2 > 60) return 1;
  if (pao2 >= 55) return 3;
  return 4;
}

// Acute renal failure doubles the creatinine points, but never beyond 4.
function creatininePoints(creatinine: number, acuteRenalFailure: boolean): ParameterPoints {
  const points = climb(LADDERS.creatinine, creatinine);
  return acuteRenalFailure ? (Math.min(points * 2, 4) as ParameterPoints) : points;
}

/** Age points over whole years, youngest first. */
export const AGE_BANDS = [
  { below: 45, points: 0 },
  { below: 55, points: 2 },
  { below: 65, points: 3 },
  { below: 75, points: 5 },
  { below: Infinity, points: 6 },
] as const;

/** The chronic-health choices in the order the form offers them; elective surgery adds nothing here. */
export const CHRONIC_HEALTH = [
  { value: 'none', label: '无慢性疾病', points: 0 },
  { value: 'elective_surgery', label: '择期手术', points: 0 },
  { value: 'emergency_surgery', label: '急诊手术', points: 5 },
  { value: 'medical', label: '内科患者', points: 5 },
] as const satisfies readonly { value: ChronicHealth; label: string; points: number }[];

function chronicHealthPoints(choice: string): number {
  return CHRONIC_HEALTH.find((row) => row.value === choice)?.points ?? 0;
}

/** Estimated in-hospital mortality over the total; the printed ranges overlap and are shown as printed. */
export const MORTALITY_BANDS = [
  { below: 5, mortalityRate: '<1%', mortalityPercent: 0.5 },
  { below: 10, mortalityRate: '1-2%', mortalityPercent: 1.5 },
  { below: 15, mortalityRate: '2-6%', mortalityPercent: 4 },
  { below: 20, mortalityRate: '7-16%', mortalityPercent: 11 },
  { below: 25, mortalityRate: '15-40%', mortalityPercent: 25 },
  { below: 30, mortalityRate: '30-55%', mortalityPercent: 42 },
  { below: 35, mortalityRate: '45-70%', mortalityPercent: 55 },
  { below: 40, mortalityRate: '55-80%', mortalityPercent: 65 },
  { below: 45, mortalityRate: '65-85%', mortalityPercent: 75 },
  { below: 55, mortalityRate: '75-95%', mortalityPercent: 85 },
  { below: Infinity, mortalityRate: '>90%', mortalityPercent: 92 },
] as const;

/** The highest total the points can add up to: 48 + 6 + 5. */
export const APACHE2_HIGHEST_TOTAL = 59;

/** The parameters in result order, each with its caption on the card and in a chart note. */
export const PARAMETERS: readonly { key: Apache2Parameter; caption: string; short: string }[] = [
  { key: 'temperature', caption: '体温:', short: '体温' },
  { key: 'map', caption: 'MAP:', short: 'MAP' },
  { key: 'heartRate', caption: '心率:', short: '心率' },
  { key: 'respiratoryRate', caption: '呼吸:', short: '呼吸' },
  { key: 'oxygenation', caption: '氧合:', short: '氧合' },
  { key: 'arterialPH', caption: 'pH:', short: 'pH' },
  { key: 'sodium', caption: '血钠:', short: '血钠' },
  { key: 'potassium', caption: '血钾:', short: '血钾' },
  { key: 'creatinine', caption: '肌酐:', short: '肌酐' },
  { key: 'hematocrit', caption: 'HCT:', short: 'HCT' },
  { key: 'wbc', caption: 'WBC:', short: 'WBC' },
  { key: 'gcs', caption: 'GCS:', short: 'GCS' },
];

/**
 * Scores one set of readings. Every comparison is on the number as entered,
 * except the mean arterial pressure, which is rounded first. The input is
 * expected inside the accepted ranges; the form withholds any other.
 */
export function calculateApache2(input: Apache2Input): Apache2Result {
  const parameterScores: Apache2ParameterScores = {
    temperature: climb(LADDERS.temperature, input.temperature),
    map: climb(LADDERS.map, meanArterialPressure(input.systolicBP, input.diastolicBP)),
    heartRate: climb(LADDERS.heartRate, input.heartRate),
    respiratoryRate: climb(LADDERS.respiratoryRate, input.respiratoryRate),
    oxygenation: oxygenationPoints(input.fio2, input.pao2),
    arterialPH: climb(LADDERS.arterialPH, input.arterialPH),
    sodium: climb(LADDERS.sodium, input.sodium),
    potassium: climb(LADDERS.potassium, input.potassium),
    creatinine: creatininePoints(input.creatinine, input.acuteRenalFailure),
    hematocrit: climb(LADDERS.hematocrit, input.hematocrit),
    wbc: climb(LADDERS.wbc, input.wbc),
    gcs: climb(LADDERS.gcs, input.gcs),
  };
  const apsScore = Object.values(parameterScores).reduce((sum, points) => sum + points, 0);
  const agePoints = bandOf(AGE_BANDS, input.age).points;
  const chronic = chronicHealthPoints(input.chronicHealth);
  const totalScore = apsScore + agePoints + chronic;
  const { mortalityRate, mortalityPercent } = bandOf(MORTALITY_BANDS, totalScore);
  return {
    parameterScores,
    apsScore,
    agePoints,
    chronicHealthPoints: chronic,
    totalScore,
    mortalityRate,
    mortalityPercent,
    reference: APACHE2_REFERENCE,
  };
}

/** "APACHE II 评分 18分（APS 12 + 年龄 3 + 慢性健康 3），预估住院死亡率 7-16%：MAP1 氧合3 …" */
export function apache2ChartNote(_input: Apache2Input, result: Apache2Result): string {
  const scored = PARAMETERS.filter(({ key }) => result.parameterScores[key] > 0).map(
    ({ key, short }) => `${short}${result.parameterScores[key]}`,
  );
  return (
    `APACHE II 评分 ${result.totalScore}分` +
    `（APS ${result.apsScore} + 年龄 ${result.agePoints} + 慢性健康 ${result.chronicHealthPoints}），` +
    `预估住院死亡率 ${result.mortalityRate}：${scored.length ? scored.join(' ') : '各项生理指标0分'}`
  );
}
