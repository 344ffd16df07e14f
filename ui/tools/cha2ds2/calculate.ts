import { formatNumber } from '../../lib/format';
import { bandOf, itemsInNote, sumPoints, type ScoreItem } from '../../lib/scoring';
import type { Severity } from '../../lib/severity';
import { cha2ds2Meta } from './meta';

/** The eight risk factors; a factor that is missing counts as absent. */
export interface Cha2ds2VascInput {
  /** Congestive heart failure. */
  chf?: boolean;
  /** Hypertension. */
  htn?: boolean;
  /** Age 75 years or older. */
  age75?: boolean;
  /** Diabetes mellitus. */
  diabetes?: boolean;
  /** Previous stroke, TIA or thromboembolism. */
  strokeTIA?: boolean;
  /** Myocardial infarction, peripheral arterial disease or aortic plaque. */
  vascularDisease?: boolean;
  /** Age 65 to 74 years. */
  age65to74?: boolean;
  /** Female sex. */
  female?: boolean;
}

export type Cha2ds2VascFactor = keyof Cha2ds2VascInput;
export type Cha2ds2VascRiskLevel = 'low' | 'moderate' | 'high';

export interface Cha2ds2VascResult {
  /** 0 to 9. */
  score: number;
  riskLevel: Cha2ds2VascRiskLevel;
  /** Annual stroke risk in percent. */
  annualStrokeRisk: number;
  recommendation: string;
  reference: string;
}

export const MAX_SCORE = 9;

/** Every factor with its points and its text on the form (the age and sex ones as choices). */
export const CHA2DS2_FACTORS = [
  { key: 'chf', label: '充血性心力衰竭 (CHF)', points: 1 },
  { key: 'htn', label: '高血压 (HTN)', points: 1 },
  { key: 'age75', label: '≥75岁', points: 2, short: '年龄≥75岁' },
  { key: 'diabetes', label: '糖尿病 (DM)', points: 1 },
  { key: 'strokeTIA', label: '卒中/TIA/血栓栓塞史', points: 2 },
  { key: 'vascularDisease', label: '血管疾病 (MI/PAD/主动脉斑块)', points: 1 },
  { key: 'age65to74', label: '65-74岁', points: 1, short: '年龄65-74岁' },
  { key: 'female', label: '女性', points: 1 },
] as const satisfies readonly ScoreItem<Cha2ds2VascFactor>[];

/**
 * Annual stroke risk in percent, indexed by score. The published cohort rates
 * are not monotonic (score 7 and 8 lie below score 6) and are kept as published.
 */
const ANNUAL_STROKE_RISK_BY_SCORE = [0, 1.3, 2.2, 3.2, 4, 6.7, 9.8, 9.6, 6.7, 15.2] as const;

/** The risk classes over the score, with their badge text and palette level. */
export const CHA2DS2_LEVELS = [
  { below: 2, riskLevel: 'low', text: '低危', severity: 'normal' },
  { below: 4, riskLevel: 'moderate', text: '中危', severity: 'moderate' },
  { below: Infinity, riskLevel: 'high', text: '高危', severity: 'severe' },
] as const satisfies readonly {
  below: number;
  riskLevel: Cha2ds2VascRiskLevel;
  text: string;
  severity: Severity;
}[];

const RECOMMENDATION = {
  none: '无抗凝治疗指征，无需抗凝治疗。定期复查。',
  maleScoreOne: '考虑抗凝治疗（优选NOAC）。应与患者讨论获益与风险。',
  femaleSexOnly: '女性性别作为单一危险因素，卒中风险低，一般不推荐抗凝治疗。',
  femaleScoreTwo: '应考虑抗凝治疗（IIa类推荐）。应与患者讨论获益与风险。',
  moderate: '建议抗凝治疗（I类推荐，证据等级A）。优选DOAC/华法林（INR 2.0-3.0）。',
  high: '强烈建议抗凝治疗（I类推荐，证据等级A）。优选DOAC（利伐沙班、达比加群、艾多沙班、阿哌沙班）。',
} as const;

/** Stroke risk of a patient with atrial fibrillation: score, class, annual risk and advice. */
export function calculateCha2ds2Vasc(input: Cha2ds2VascInput): Cha2ds2VascResult {
  // The form holds one age choice, so both age bands come only from a record
  // built elsewhere; such a record is clamped to the scale's top, not rejected.
  const score = Math.min(
    sumPoints(CHA2DS2_FACTORS, (factor) => input[factor] === true),
    MAX_SCORE,
  );
  const { riskLevel } = bandOf(CHA2DS2_LEVELS, score);
  return {
    score,
    riskLevel,
    annualStrokeRisk: ANNUAL_STROKE_RISK_BY_SCORE[score],
    recommendation: recommend(score, riskLevel, input.female === true),
    reference: cha2ds2Meta.reference,
  };
}

// Female sex is a risk modifier rather than a factor of its own: a woman's
// score means what a man's one point lower does (ESC 2020, ACC/AHA 2023).
// Beyond a score of 2 the advice follows the class alone.
function recommend(score: number, riskLevel: Cha2ds2VascRiskLevel, female: boolean): string {
  if (score === 0) return RECOMMENDATION.none;
  if (score === 1) return female ? RECOMMENDATION.femaleSexOnly : RECOMMENDATION.maleScoreOne;
  if (score === 2 && female) return RECOMMENDATION.femaleScoreTwo;
  return riskLevel === 'moderate' ? RECOMMENDATION.moderate : RECOMMENDATION.high;
}

/** "CHA₂DS₂-VASc评分 3分（中危），年卒中风险3.2%：高血压 (HTN)、年龄65-74岁、女性" */
export function cha2ds2ChartNote(input: Cha2ds2VascInput, result: Cha2ds2VascResult): string {
  const { text } = bandOf(CHA2DS2_LEVELS, result.score);
  return `CHA₂DS₂-VASc评分 ${result.score}分（${text}），年卒中风险${formatNumber(result.annualStrokeRisk)}%：${itemsInNote(CHA2DS2_FACTORS, (key) => input[key] === true)}`;
}
