import { formatNumber } from '../../lib/format';
import { bandOf, withPoints } from '../../lib/scoring';
import type { Severity } from '../../lib/severity';
import { mewsMeta } from './meta';

/** Alert, responds to voice, responds to pain, unresponsive. */
export type Avpu = 'A' | 'V' | 'P' | 'U';

export interface MewsInput {
  /** mmHg. */
  systolicBP: number;
  /** Beats per minute. */
  heartRate: number;
  /** Breaths per minute. */
  respiratoryRate: number;
  /** °C. */
  temperature: number;
  consciousness: Avpu;
}

export type MewsRiskLevel = 'normal' | 'caution' | 'danger' | 'critical';

export interface MewsResult {
  /** 0 to 15. */
  score: number;
  riskLevel: MewsRiskLevel;
  riskText: string;
  recommendation: string;
  reference: string;
}

type Vital = Exclude<keyof MewsInput, 'consciousness'>;

/** One row of a vital sign's table: the points it gives when its test holds. */
interface PointsRule {
  readonly points: number;
  readonly holds: (value: number) => boolean;
}

interface VitalSign {
  readonly key: Vital;
  /** The sign's name and unit in a chart note. */
  readonly short: string;
  readonly unit: string;
  /** Tried in order, the first that holds gives the points; none holding gives 0. */
  readonly rules: readonly PointsRule[];
}

/**
 * The four vital signs in the form's order. The order of the rules matters
 * where their ranges overlap: a heart rate of 40 meets both "≤ 40" and
 * "≤ 50", and scores 3. The tests are on the number as entered, so values
 * between whole numbers fall where the inequalities put them.
 */
export const MEWS_VITALS = [
  {
    key: 'systolicBP',
    short: '收缩压',
    unit: 'mmHg',
    rules: [
      { points: 3, holds: (pressure) => pressure < 70 },
      { points: 2, holds: (pressure) => pressure <= 80 },
      { points: 1, holds: (pressure) => pressure <= 100 || pressure >= 200 },
    ],
  },
  {
    key: 'heartRate',
    short: '心率',
    unit: '次/分',
    rules: [
      { points: 3, holds: (rate) => rate >= 130 || rate <= 40 },
      { points: 2, holds: (rate) => rate >= 111 || rate <= 50 },
      { points: 1, holds: (rate) => rate >= 101 || rate <= 60 },
    ],
  },
  {
    key: 'respiratoryRate',
    short: '呼吸',
    unit: '次/分',
    rules: [
      { points: 3, holds: (rate) => rate >= 30 || rate < 9 },
      { points: 2, holds: (rate) => rate >= 21 },
      { points: 1, holds: (rate) => rate >= 15 },
    ],
  },
  {
    key: 'temperature',
    short: '体温',
    unit: '°C',
    rules: [
      { points: 3, holds: (celsius) => celsius < 35 || celsius >= 38.5 },
      { points: 2, holds: (celsius) => celsius < 36 },
      { points: 1, holds: (celsius) => celsius >= 38 },
    ],
  },
] as const satisfies readonly VitalSign[];

/** The AVPU levels in the form's order, with their button texts; any other value scores 0. */
export const AVPU_LEVELS = [
  { value: 'A', label: 'A 清醒', points: 0 },
  { value: 'V', label: 'V 对声音有反应', points: 1 },
  { value: 'P', label: 'P 对疼痛有反应', points: 2 },
  { value: 'U', label: 'U 无反应', points: 3 },
] as const satisfies readonly { value: Avpu; label: string; points: number }[];

const highestOf = (points: readonly number[]) => Math.max(0, ...points);

export const MEWS_MAX_SCORE =
  MEWS_VITALS.reduce(
    (total, vital) => total + highestOf(vital.rules.map(({ points }) => points)),
    0,
  ) + highestOf(AVPU_LEVELS.map(({ points }) => points));

/** The alert levels over the score, with their palette level; bounds are inclusive (2 is normal, 3 caution). */
export const MEWS_LEVELS = [
  {
    below: 3,
    riskLevel: 'normal',
    severity: 'normal',
    riskText: '正常',
    recommendation: '继续常规监测',
  },
  {
    below: 5,
    riskLevel: 'caution',
    severity: 'mild',
    riskText: '警惕',
    recommendation: '加强监测，通知医生',
  },
  {
    below: 7,
    riskLevel: 'danger',
    severity: 'moderate',
    riskText: '危险',
    recommendation: '立即评估，考虑升级护理',
  },
  {
    below: Infinity,
    riskLevel: 'critical',
    severity: 'severe',
    riskText: '极度危险',
    recommendation: '紧急处理，考虑ICU',
  },
] as const satisfies readonly (Pick<MewsResult, 'riskLevel' | 'riskText' | 'recommendation'> & {
  below: number;
  severity: Severity;
})[];

function vitalPoints({ rules }: VitalSign, value: number): number {
  return rules.find((rule) => rule.holds(value))?.points ?? 0;
}

function avpuPoints(consciousness: string): number {
  return AVPU_LEVELS.find((level) => level.value === consciousness)?.points ?? 0;
}

/** Early-warning score of four vital signs and AVPU, sorted into four alert levels. */
export function calculateMews(input: MewsInput): MewsResult {
  const score =
    MEWS_VITALS.reduce((total, vital) => total + vitalPoints(vital, input[vital.key]), 0) +
    avpuPoints(input.consciousness);
  const { riskLevel, riskText, recommendation } = bandOf(MEWS_LEVELS, score);
  return { score, riskLevel, riskText, recommendation, reference: `MEWS - ${mewsMeta.reference}` };
}

/** "MEWS评分 5分（危险）：收缩压95mmHg (+1)、心率115次/分 (+2)、呼吸18次/分 (+1)、体温37°C、意识V (+1)" */
export function mewsChartNote(input: MewsInput, result: MewsResult): string {
  const entry = (text: string, points: number) => (points > 0 ? withPoints(text, points) : text);
  const vitals = MEWS_VITALS.map((vital) =>
    entry(
      `${vital.short}${formatNumber(input[vital.key])}${vital.unit}`,
      vitalPoints(vital, input[vital.key]),
    ),
  );
  const consciousness = entry(`意识${input.consciousness}`, avpuPoints(input.consciousness));
  return `MEWS评分 ${result.score}分（${result.riskText}）：${[...vitals, consciousness].join('、')}`;
}
