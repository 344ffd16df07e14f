import { bandOf, itemsInNote, sumPoints, type Band, type ScoreItem } from '../../lib/scoring';
import type { Severity } from '../../lib/severity';
import { hasbledMeta } from './meta';

/** The nine items, one point each; a missing item counts as absent. */
export interface HasBledInput {
  /** H: systolic pressure above 160 mmHg or poorly controlled. */
  hypertension?: boolean;
  /** A: dialysis, transplant, or creatinine above 200 µmol/L. */
  abnormalRenal?: boolean;
  /** A: cirrhosis, or bilirubin above twice normal. */
  abnormalLiver?: boolean;
  /** S: previous stroke. */
  stroke?: boolean;
  /** B: bleeding history or predisposition. */
  bleedingHistory?: boolean;
  /** L: labile INR under warfarin. */
  labileINR?: boolean;
  /** E: 65 years or older. */
  elderly?: boolean;
  /** D: antiplatelet drugs or NSAIDs. */
  drugs?: boolean;
  /** D: 8 or more drinks a week. */
  alcohol?: boolean;
}

export type HasBledRiskLevel = 'low' | 'high';

export interface HasBledResult {
  /** 0 to 9. */
  score: number;
  riskLevel: HasBledRiskLevel;
  riskText: string;
  /** Expected yearly rate of major bleeding at this score. */
  bleedingRate: string;
  recommendation: string;
  reference: string;
}

/** The items in the form's order; the letter of each is that of the score's name. */
export const HAS_BLED_ITEMS = [
  {
    key: 'hypertension',
    label: 'H - 高血压（收缩压>160mmHg或控制不佳）',
    points: 1,
    short: 'H 高血压',
  },
  {
    key: 'abnormalRenal',
    label: 'A - 肾功能异常（透析/移植/Cr>200μmol/L）',
    points: 1,
    short: 'A 肾功能异常',
  },
  {
    key: 'abnormalLiver',
    label: 'A - 肝功能异常（肝硬化/胆红素>2×正常）',
    points: 1,
    short: 'A 肝功能异常',
  },
  { key: 'stroke', label: 'S - 卒中史', points: 1, short: 'S 卒中史' },
  { key: 'bleedingHistory', label: 'B - 出血史或易出血倾向', points: 1, short: 'B 出血史' },
  { key: 'labileINR', label: 'L - INR不稳定（华法林治疗时）', points: 1, short: 'L INR不稳定' },
  { key: 'elderly', label: 'E - 老年（≥65岁）', points: 1, short: 'E 年龄≥65岁' },
  { key: 'drugs', label: 'D - 抗血小板药物或NSAIDs', points: 1, short: 'D 抗血小板药物/NSAIDs' },
  { key: 'alcohol', label: 'D - 饮酒（≥8杯/周）', points: 1, short: 'D 饮酒' },
] as const satisfies readonly ScoreItem<keyof HasBledInput>[];

export const MAX_SCORE = HAS_BLED_ITEMS.length;

/**
 * The yearly rate of major bleeding by score, lowest first: the derivation
 * cohort's 3.74, 8.70 and 12.50 bleeds per 100 patient-years at 3, 4 and 5
 * points (Pisters 2010); too few patients scored 6 or more to give a rate.
 */
const BLEEDING_RATES = [
  { below: 3, scores: '0-2分', rate: '约1-2%' },
  { below: 4, scores: '3分', rate: '约3.7%' },
  { below: 5, scores: '4分', rate: '约8.7%' },
  { below: Infinity, scores: '≥5分', rate: '约12.5%' },
] as const satisfies readonly (Band & { scores: string; rate: string })[];

const SPARSE_FROM = 6;
const SPARSE_NOTE = '（≥6分原文数据不足）';

/** "3分约3.7%；4分约8.7%；≥5分约12.5%（≥6分原文数据不足）": the rates within the high class. */
export const HIGH_CLASS_RATES = `${BLEEDING_RATES.slice(1)
  .map(({ scores, rate }) => `${scores}${rate}`)
  .join('；')}${SPARSE_NOTE}`;

function bleedingRateOf(score: number): string {
  const { rate } = bandOf(BLEEDING_RATES, score);
  return score >= SPARSE_FROM ? `${rate}${SPARSE_NOTE}` : rate;
}

/**
 * The two classes over the score: high from 3 points, with no class between.
 * `rates` is the line under the rate of a high score, which gives the rates of the whole class.
 */
export const HAS_BLED_LEVELS = [
  {
    below: 3,
    riskLevel: 'low',
    severity: 'normal',
    riskText: '低出血风险',
    recommendation: '可常规抗凝治疗',
    rates: undefined,
  },
  {
    below: Infinity,
    riskLevel: 'high',
    severity: 'severe',
    riskText: '高出血风险',
    recommendation: 'HAS-BLED≥3分提示高出血风险，需加强监测和随访',
    rates: HIGH_CLASS_RATES,
  },
] as const satisfies readonly (Pick<HasBledResult, 'riskLevel' | 'riskText' | 'recommendation'> &
  Band & { severity: Severity; rates: string | undefined })[];

/**
 * Major-bleeding risk under anticoagulation: one point per item, high from 3
 * points, with the yearly rate of the score.
 */
export function calculateHasBled(input: HasBledInput): HasBledResult {
  const score = sumPoints(HAS_BLED_ITEMS, (item) => input[item] === true);
  const { riskLevel, riskText, recommendation } = bandOf(HAS_BLED_LEVELS, score);
  return {
    score,
    riskLevel,
    riskText,
    bleedingRate: bleedingRateOf(score),
    recommendation,
    reference: `HAS-BLED Score - ${hasbledMeta.reference}`,
  };
}

/** "HAS-BLED评分 3分（高出血风险），大出血年发生率约3.7%：H 高血压、E 年龄≥65岁、D 饮酒" */
export function hasBledChartNote(input: HasBledInput, result: HasBledResult): string {
  return `HAS-BLED评分 ${result.score}分（${result.riskText}），大出血年发生率${result.bleedingRate}：${itemsInNote(HAS_BLED_ITEMS, (key) => input[key] === true)}`;
}
