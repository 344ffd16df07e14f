import { formatNumber } from '../../lib/format';
import { bandOf, itemsInNote, sumPoints, type ScoreItem } from '../../lib/scoring';
import type { Severity } from '../../lib/severity';
import { curb65Meta } from './meta';

export interface Curb65Input {
  /** New confusion or disorientation. */
  confusion: boolean;
  /** Urea, mmol/L; any number, a negative one included. */
  bun: number;
  /** Breaths per minute. */
  respiratoryRate: number;
  /** mmHg. */
  systolicBP: number;
  /** mmHg. */
  diastolicBP: number;
  /** Whole years. */
  age: number;
}

export type Curb65RiskLevel = 'low' | 'moderate' | 'high' | 'very_high';

export interface Curb65Result {
  /** 0 to 5. */
  score: number;
  riskLevel: Curb65RiskLevel;
  riskText: string;
  /** 30-day mortality. */
  mortalityRate: string;
  recommendation: string;
  reference: string;
}

export type Curb65CriterionKey = 'confusion' | 'urea' | 'respiratoryRate' | 'bloodPressure' | 'age';

/** One criterion of the score: its statement, its points and its test on the input. */
export interface Curb65Criterion extends ScoreItem<Curb65CriterionKey> {
  readonly meets: (input: Curb65Input) => boolean;
}

/**
 * The five criteria in the order of the score's letters. The two pressures
 * share one criterion, so both low still give a single point.
 */
export const CURB65_CRITERIA = [
  {
    key: 'confusion',
    label: '有新出现的意识模糊/定向障碍',
    short: '意识障碍',
    points: 1,
    meets: (input) => input.confusion,
  },
  { key: 'urea', label: '尿素>7mmol/L', points: 1, meets: (input) => input.bun > 7 },
  {
    key: 'respiratoryRate',
    label: '呼吸频率≥30次/分',
    points: 1,
    meets: (input) => input.respiratoryRate >= 30,
  },
  {
    key: 'bloodPressure',
    label: '收缩压<90mmHg或舒张压≤60mmHg',
    points: 1,
    meets: (input) => input.systolicBP < 90 || input.diastolicBP <= 60,
  },
  { key: 'age', label: '年龄≥65岁', points: 1, meets: (input) => input.age >= 65 },
] as const satisfies readonly Curb65Criterion[];

export const CURB65_MAX_SCORE = CURB65_CRITERIA.reduce((total, { points }) => total + points, 0);

/**
 * The four risk classes over the score. Each badge is painted one palette
 * step below its name: moderate with the mild pair, high with the moderate
 * pair, very high with the severe pair.
 */
export const CURB65_LEVELS = [
  {
    below: 2,
    riskLevel: 'low',
    severity: 'normal',
    riskText: '低危',
    mortalityRate: '0.6-2.7%',
    recommendation: '可考虑门诊治疗',
  },
  {
    below: 3,
    riskLevel: 'moderate',
    severity: 'mild',
    riskText: '中危',
    mortalityRate: '约6.8%',
    recommendation: '建议住院治疗',
  },
  {
    below: 4,
    riskLevel: 'high',
    severity: 'moderate',
    riskText: '高危',
    mortalityRate: '约14.0%',
    recommendation: '需要住院治疗，可能需要ICU',
  },
  {
    below: Infinity,
    riskLevel: 'very_high',
    severity: 'severe',
    riskText: '极高危',
    mortalityRate: '约27.8%',
    recommendation: '需住院治疗，建议ICU监护',
  },
] as const satisfies readonly (Pick<
  Curb65Result,
  'riskLevel' | 'riskText' | 'mortalityRate' | 'recommendation'
> & { below: number; severity: Severity })[];

function metCriteria(input: Curb65Input): Set<Curb65CriterionKey> {
  return new Set(
    CURB65_CRITERIA.filter((criterion) => criterion.meets(input)).map(({ key }) => key),
  );
}

/** Severity of community-acquired pneumonia: one point per criterion met, four classes. */
export function calculateCurb65(input: Curb65Input): Curb65Result {
  const met = metCriteria(input);
  const score = sumPoints(CURB65_CRITERIA, (key) => met.has(key));
  const { riskLevel, riskText, mortalityRate, recommendation } = bandOf(CURB65_LEVELS, score);
  return {
    score,
    riskLevel,
    riskText,
    mortalityRate,
    recommendation,
    reference: `CURB-65 Score - ${curb65Meta.reference}`,
  };
}

/**
 * "CURB-65评分 3分（高危），30天死亡率约14.0%：意识障碍、尿素>7mmol/L、年龄≥65岁；
 * 尿素8.2mmol/L，呼吸18次/分，血压120/80mmHg，年龄70岁": the criteria met, then the
 * values measured.
 */
export function curb65ChartNote(input: Curb65Input, result: Curb65Result): string {
  const met = metCriteria(input);
  const criteria = itemsInNote(CURB65_CRITERIA, (key) => met.has(key), '无阳性指标');
  const values = [
    `尿素${formatNumber(input.bun)}mmol/L`,
    `呼吸${formatNumber(input.respiratoryRate)}次/分`,
    `血压${formatNumber(input.systolicBP)}/${formatNumber(input.diastolicBP)}mmHg`,
    `年龄${formatNumber(input.age)}岁`,
  ];
  return `CURB-65评分 ${result.score}分（${result.riskText}），30天死亡率${result.mortalityRate}：${criteria}；${values.join('，')}`;
}
