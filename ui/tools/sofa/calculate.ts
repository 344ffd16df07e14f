import { bandOf } from '../../lib/scoring';
import type { Severity } from '../../lib/severity';
import { SOFA_REFERENCE } from './meta';

export interface SofaInput {
  respiration: {
    /** Arterial oxygen partial pressure, mmHg. */
    pao2: number;
    /** Inspired oxygen fraction as a decimal (0.21 = room air). */
    fio2: number;
  };
  coagulation: {
    /** Platelet count, ×10⁹/L. */
    platelets: number;
  };
  liver: {
    /** Total bilirubin, mg/dL. */
    bilirubin: number;
  };
  cardiovascular: {
    /** Mean arterial pressure, mmHg. */
    map: number;
    /** Infusion rates in µg/kg/min; 0 means not given. */
    dopamine: number;
    epinephrine: number;
    norepinephrine: number;
    dobutamine: number;
  };
  cns: {
    /** Glasgow Coma Scale total. */
    gcs: number;
  };
  renal: {
    /** Serum creatinine, mg/dL. */
    creatinine: number;
    /** Urine output in mL per day; absent when not entered. */
    urineOutput?: number;
  };
  /** When the assessment was made; it takes no part in the score. */
  assessmentDate?: Date;
}

export type OrganPoints = 0 | 1 | 2 | 3 | 4;

export interface OrganScore {
  name: string;
  score: OrganPoints;
  detail: string;
}

export type SofaSeverityLevel = 'normal' | 'mild' | 'moderate' | 'severe' | 'very_severe';

export interface SofaResult {
  /** 0 to 24, the sum of the six organ scores. */
  totalScore: number;
  /** Respiration, coagulation, liver, cardiovascular, central nervous system, kidney. */
  organScores: OrganScore[];
  severityLevel: SofaSeverityLevel;
  severityLabel: string;
  interpretation: string;
  mortalityRisk: string;
  reference: string;
}

/** PaO₂/FiO₂, or `undefined` when FiO₂ ≤ 0 leaves no ratio to form. */
export function oxygenationRatio(pao2: number, fio2: number): number | undefined {
  return fio2 > 0 ? pao2 / fio2 : undefined;
}

// Each organ's display name, its name in a chart note and its detail text for 0 to 4 points.
const ORGANS = {
  respiration: {
    name: '呼吸系统',
    short: '呼吸',
    details: [
      '无呼吸功能障碍 (≥400)',
      '轻度低氧血症 (300-399)',
      '中度低氧血症 (200-299)',
      '重度低氧血症 (100-199)',
      '极重度低氧血症 (<100)',
    ],
  },
  coagulation: {
    name: '凝血系统',
    short: '凝血',
    details: [
      '血小板正常 (≥150)',
      '血小板轻度减少 (100-149)',
      '血小板中度减少 (50-99)',
      '血小板重度减少 (20-49)',
      '血小板极重度减少 (<20)',
    ],
  },
  liver: {
    name: '肝脏',
    short: '肝脏',
    details: [
      '胆红素正常 (≤1.2)',
      '胆红素轻度升高 (1.2-1.9)',
      '胆红素中度升高 (2.0-5.9)',
      '胆红素重度升高 (6.0-11.9)',
      '胆红素极重度升高 (>12.0)',
    ],
  },
  cardiovascular: {
    name: '心血管系统',
    short: '循环',
    details: [
      'MAP ≥ 70 mmHg，无休克',
      'MAP < 70 mmHg 或需小剂量血管活性药',
      '需中等剂量多巴胺或小剂量儿茶酚胺',
      '需大剂量多巴胺或中等剂量儿茶酚胺',
      '需高剂量儿茶酚胺维持血压',
    ],
  },
  cns: {
    name: '中枢神经系统',
    short: '神经',
    details: [
      'GCS 13-15 (轻度意识障碍)',
      'GCS 10-12 (中度意识障碍)',
      'GCS 6-9 (重度意识障碍)',
      'GCS 3-5 (深度昏迷)',
      'GCS < 3 (极深度昏迷)',
    ],
  },
  renal: {
    name: '肾脏',
    short: '肾脏',
    details: [
      '肌酐正常 (≤1.2)',
      '肌酐轻度升高 (1.2-1.9)',
      '肌酐中度升高 (2.0-3.4)',
      '肌酐重度升高 (3.5-4.9)',
      '肌酐极重度升高 (>5.0) 或少尿',
    ],
  },
} as const;

type Organ = keyof typeof ORGANS;

// The rows below are this tool's own table. They deviate from the commonly
// published one on purpose (no ventilation condition for 3–4 respiratory
// points; lower cardiovascular points for the drug doses; GCS 13–14 scores 0;
// any urine output under 500 mL/day scores 4) and must stay as they are.
// Every comparison is on the number as entered, never on a rounded one.

function respirationPoints({ pao2, fio2 }: SofaInput['respiration']): OrganPoints {
  const ratio = oxygenationRatio(pao2, fio2);
  if (ratio === undefined) return 4;
  if (ratio >= 400) return 0;
  if (ratio >= 300) return 1;
  if (ratio >= 200) return 2;
  if (ratio >= 100) return 3;
  return 4;
}

function coagulationPoints({ platelets }: SofaInput['coagulation']): OrganPoints {
  if (platelets >= 150) return 0;
  if (platelets >= 100) return 1;
  if (platelets >= 50) return 2;
  if (platelets >= 20) return 3;
  return 4;
}

// A value between two printed bands (1.95) falls into the higher one.
function liverPoints({ bilirubin }: SofaInput['liver']): OrganPoints {
  if (bilirubin <= 1.2) return 0;
  if (bilirubin <= 1.9) return 1;
  if (bilirubin <= 5.9) return 2;
  if (bilirubin <= 11.9) return 3;
  return 4;
}

// Tested from the highest points down: a rate that meets a higher row must
// never be caught by a lower one first.
function cardiovascularPoints({
  map,
  dopamine,
  epinephrine,
  norepinephrine,
  dobutamine,
}: SofaInput['cardiovascular']): OrganPoints {
  if (epinephrine > 0.5 || norepinephrine > 0.5) return 4;
  if (dopamine > 15 || epinephrine > 0.1 || norepinephrine > 0.1) return 3;
  if (dopamine > 5 || epinephrine > 0 || norepinephrine > 0) return 2;
  if (map < 70 || dopamine > 0 || dobutamine > 0) return 1;
  return 0;
}

function cnsPoints({ gcs }: SofaInput['cns']): OrganPoints {
  if (gcs >= 13) return 0;
  if (gcs >= 10) return 1;
  if (gcs >= 6) return 2;
  if (gcs >= 3) return 3;
  return 4;
}

// Oliguria decides before creatinine; 500 mL/day or more leaves creatinine in force.
function renalPoints({ creatinine, urineOutput }: SofaInput['renal']): OrganPoints {
  if (urineOutput !== undefined && urineOutput < 500) return 4;
  if (creatinine <= 1.2) return 0;
  if (creatinine <= 1.9) return 1;
  if (creatinine <= 3.4) return 2;
  if (creatinine <= 4.9) return 3;
  return 4;
}

/**
 * The severity levels over the total, lowest first; bounds are inclusive (1 is
 * still normal, 2 mild). Each is painted with its palette level; the worst
 * takes the critical pair.
 */
export const SOFA_LEVELS = [
  {
    below: 2,
    severityLevel: 'normal',
    severity: 'normal',
    severityLabel: '正常',
    mortalityRisk: '<10%',
    interpretation: '器官功能基本正常，无明显功能障碍',
  },
  {
    below: 6,
    severityLevel: 'mild',
    severity: 'mild',
    severityLabel: '轻度器官功能障碍',
    mortalityRisk: '10-20%',
    interpretation: '轻度器官功能障碍，住院病死率约10-20%，需密切监测',
  },
  {
    below: 10,
    severityLevel: 'moderate',
    severity: 'moderate',
    severityLabel: '中度器官功能障碍',
    mortalityRisk: '20-40%',
    interpretation: '中度器官功能障碍，住院病死率约20-40%，需要积极干预',
  },
  {
    below: 14,
    severityLevel: 'severe',
    severity: 'severe',
    severityLabel: '重度器官功能障碍',
    mortalityRisk: '40-60%',
    interpretation: '重度器官功能障碍，住院病死率约40-60%，需要重症监护',
  },
  {
    below: Infinity,
    severityLevel: 'very_severe',
    severity: 'critical',
    severityLabel: '极重度器官功能障碍',
    mortalityRisk: '>60%',
    interpretation: '极重度器官功能障碍，住院病死率超过60%，需要高级生命支持',
  },
] as const satisfies readonly (Pick<
  SofaResult,
  'severityLevel' | 'severityLabel' | 'mortalityRisk' | 'interpretation'
> & { below: number; severity: Severity })[];

export const SOFA_MAX_SCORE = 24;

/** Scores all six organ systems of one assessment and grades the total. */
export function calculateSofa(input: SofaInput): SofaResult {
  const scored: [Organ, OrganPoints][] = [
    ['respiration', respirationPoints(input.respiration)],
    ['coagulation', coagulationPoints(input.coagulation)],
    ['liver', liverPoints(input.liver)],
    ['cardiovascular', cardiovascularPoints(input.cardiovascular)],
    ['cns', cnsPoints(input.cns)],
    ['renal', renalPoints(input.renal)],
  ];
  const organScores = scored.map(([organ, score]) => ({
    name: ORGANS[organ].name,
    score,
    detail: ORGANS[organ].details[score],
  }));
  const totalScore = organScores.reduce((sum, organ) => sum + organ.score, 0);
  const { severityLevel, severityLabel, mortalityRisk, interpretation } = bandOf(
    SOFA_LEVELS,
    totalScore,
  );
  return {
    totalScore,
    organScores,
    severityLevel,
    severityLabel,
    mortalityRisk,
    interpretation,
    reference: SOFA_REFERENCE,
  };
}

const shortName = (name: string): string =>
  Object.values(ORGANS).find((organ) => organ.name === name)?.short ?? name;

/** "SOFA评分 15分（极重度器官功能障碍）：呼吸3 凝血3 肝脏2 循环3 神经2 肾脏2" */
export function sofaChartNote(_input: SofaInput, result: SofaResult): string {
  const organs = result.organScores.map((organ) => `${shortName(organ.name)}${organ.score}`);
  return `SOFA评分 ${result.totalScore}分（${result.severityLabel}）：${organs.join(' ')}`;
}
