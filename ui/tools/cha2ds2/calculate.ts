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

const POINTS: Record<keyof Cha2ds2VascInput, number> = {
  chf: 1,
  htn: 1,
  age75: 2,
  diabetes: 1,
  strokeTIA: 2,
  vascularDisease: 1,
  age65to74: 1,
  female: 1,
};

/**
 * Annual stroke risk in percent, indexed by score. The published cohort rates
 * are not monotonic (score 7 and 8 lie below score 6) and are kept as published.
 */
const ANNUAL_STROKE_RISK_BY_SCORE = [0, 1.3, 2.2, 3.2, 4, 6.7, 9.8, 9.6, 6.7, 15.2] as const;

const RECOMMENDATION = {
  none: '无抗凝治疗指征，无需抗凝治疗。定期复查。',
  maleScoreOne: '考虑抗凝治疗（优选NOAC）。应与患者讨论获益与风险。',
  femaleSexOnly: '女性性别作为单一危险因素，卒中风险较低。可考虑抗凝治疗但非必须。',
  moderate: '建议抗凝治疗（I类推荐，证据等级A）。优选DOAC/华法林（INR 2.0-3.0）。',
  high: '强烈建议抗凝治疗（I类推荐，证据等级A）。优选DOAC（利伐沙班、达比加群、艾多沙班、阿哌沙班）。',
} as const;

/** Stroke risk of a patient with atrial fibrillation: score, class, annual risk and advice. */
export function calculateCha2ds2Vasc(input: Cha2ds2VascInput): Cha2ds2VascResult {
  const sum = (Object.keys(POINTS) as (keyof Cha2ds2VascInput)[]).reduce(
    (total, factor) => (input[factor] ? total + POINTS[factor] : total),
    0,
  );
  // The form holds one age choice, so both age bands come only from a record
  // built elsewhere; such a record is clamped to the scale's top, not rejected.
  const score = Math.min(sum, MAX_SCORE);
  const riskLevel = classify(score);
  return {
    score,
    riskLevel,
    annualStrokeRisk: ANNUAL_STROKE_RISK_BY_SCORE[score],
    recommendation: recommend(score, riskLevel, input.female === true),
    reference: cha2ds2Meta.reference,
  };
}

function classify(score: number): Cha2ds2VascRiskLevel {
  if (score < 2) return 'low';
  if (score < 4) return 'moderate';
  return 'high';
}

// Sex splits only a score of 1; from 2 on the advice follows the class alone.
function recommend(score: number, riskLevel: Cha2ds2VascRiskLevel, female: boolean): string {
  if (score === 0) return RECOMMENDATION.none;
  if (score === 1) return female ? RECOMMENDATION.femaleSexOnly : RECOMMENDATION.maleScoreOne;
  return riskLevel === 'moderate' ? RECOMMENDATION.moderate : RECOMMENDATION.high;
}
