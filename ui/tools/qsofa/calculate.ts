import { bandOf, itemsInNote, sumPoints, type ScoreItem } from '../../lib/scoring';
import type { Severity } from '../../lib/severity';
import { qsofaMeta } from './meta';

export interface QsofaInput {
  /** Breaths per minute. */
  respiratoryRate: number;
  /** Glasgow Coma Scale total. */
  consciousness: number;
  /** Systolic blood pressure, mmHg. */
  systolicBP: number;
}

export type QsofaRiskLevel = 'low' | 'high';

export interface QsofaResult {
  /** 0 to 3. */
  score: number;
  riskLevel: QsofaRiskLevel;
  riskText: string;
  mortalityRate: string;
  recommendation: string;
  reference: string;
}

/** A band of values that adds nothing, as the form offers it beside the criterion's own band. */
interface NormalBand {
  readonly label: string;
  readonly holds: (value: number) => boolean;
  /** The value that choosing the band writes into the field. */
  readonly representative: number;
}

/**
 * One sign of the screen. Its `label` names the band of values that meets it;
 * the form shows that band beside the normal one and adds the "(+1)".
 */
export interface QsofaCriterion extends ScoreItem<keyof QsofaInput> {
  readonly meets: (value: number) => boolean;
  /** The value that choosing the criterion's band writes into the field. */
  readonly representative: number;
  readonly normal: NormalBand;
}

/**
 * The three signs in the form's order. Consciousness has a normal band of
 * exactly 15 rather than everything that does not meet the criterion, so a
 * GCS above 15 lies in neither band and adds nothing.
 */
export const QSOFA_CRITERIA = [
  {
    key: 'respiratoryRate',
    label: '≥ 22 次/分',
    short: '呼吸≥22次/分',
    points: 1,
    meets: (rate) => rate >= 22,
    representative: 22,
    normal: { label: '< 22 次/分', holds: (rate) => rate < 22, representative: 18 },
  },
  {
    key: 'consciousness',
    label: 'GCS < 15（意识改变）',
    short: '意识改变',
    points: 1,
    meets: (gcs) => gcs < 15,
    representative: 14,
    normal: { label: 'GCS = 15（清醒）', holds: (gcs) => gcs === 15, representative: 15 },
  },
  {
    key: 'systolicBP',
    label: '≤ 100 mmHg',
    short: '收缩压≤100mmHg',
    points: 1,
    meets: (pressure) => pressure <= 100,
    representative: 100,
    normal: { label: '> 100 mmHg', holds: (pressure) => pressure > 100, representative: 120 },
  },
] as const satisfies readonly QsofaCriterion[];

export const QSOFA_MAX_SCORE = QSOFA_CRITERIA.reduce((total, { points }) => total + points, 0);

/** The two risk classes over the score: high from 2 points. */
export const QSOFA_LEVELS = [
  {
    below: 2,
    riskLevel: 'low',
    severity: 'normal',
    riskText: '低风险',
    mortalityRate: '约3%',
    recommendation: '继续监测；qSOFA阴性不能排除脓毒症',
  },
  {
    below: Infinity,
    riskLevel: 'high',
    severity: 'severe',
    riskText: '高风险',
    mortalityRate: '10-20%',
    recommendation: '怀疑脓毒症，立即评估SOFA评分，考虑收入ICU',
  },
] as const satisfies readonly (Pick<
  QsofaResult,
  'riskLevel' | 'riskText' | 'mortalityRate' | 'recommendation'
> & { below: number; severity: Severity })[];

function metCriteria(input: QsofaInput): Set<keyof QsofaInput> {
  return new Set(
    QSOFA_CRITERIA.filter((criterion) => criterion.meets(input[criterion.key])).map(
      ({ key }) => key,
    ),
  );
}

/** Sepsis screen at the bedside: one point per sign met, high risk from 2. */
export function calculateQsofa(input: QsofaInput): QsofaResult {
  const met = metCriteria(input);
  const score = sumPoints(QSOFA_CRITERIA, (key) => met.has(key));
  const { riskLevel, riskText, mortalityRate, recommendation } = bandOf(QSOFA_LEVELS, score);
  return {
    score,
    riskLevel,
    riskText,
    mortalityRate,
    recommendation,
    reference: qsofaMeta.reference,
  };
}

/** "qSOFA评分 2分（高风险）：呼吸≥22次/分、意识改变" */
export function qsofaChartNote(input: QsofaInput, result: QsofaResult): string {
  const met = metCriteria(input);
  return `qSOFA评分 ${result.score}分（${result.riskText}）：${itemsInNote(QSOFA_CRITERIA, (key) => met.has(key), '无阳性指标')}`;
}
