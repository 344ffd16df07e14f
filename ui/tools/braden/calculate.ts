import { bandOf } from '../../lib/scoring';
import type { Severity } from '../../lib/severity';
import { bradenMeta } from './meta';

/** The points chosen on each sub-scale: 1 to 4, friction and shear 1 to 3. */
export interface BradenInput {
  perception: number;
  moisture: number;
  activity: number;
  mobility: number;
  nutrition: number;
  /** Friction and shear. */
  friction: number;
}

export type BradenSubscaleKey = keyof BradenInput;
export type BradenRiskLevel = 'very_high' | 'high' | 'moderate' | 'low' | 'no_risk';

export interface BradenResult {
  /** 6 to 23; the lower, the higher the risk. */
  score: number;
  riskLevel: BradenRiskLevel;
  riskText: string;
  recommendation: string;
  reference: string;
}

export interface BradenOption {
  readonly points: number;
  /** The state the points stand for, shown under the option's button. */
  readonly descriptor: string;
}

export interface BradenSubscale {
  readonly key: BradenSubscaleKey;
  readonly caption: string;
  /** The sub-scale in a chart note. */
  readonly short: string;
  /** From 1 point up. */
  readonly options: readonly BradenOption[];
}

/** The six sub-scales in the form's order. */
export const BRADEN_SUBSCALES: readonly BradenSubscale[] = [
  {
    key: 'perception',
    caption: '1. 感知能力（对压力相关不适的反应能力）',
    short: '感知',
    options: [
      { points: 1, descriptor: '完全受限' },
      { points: 2, descriptor: '非常受限' },
      { points: 3, descriptor: '轻度受限' },
      { points: 4, descriptor: '无受限' },
    ],
  },
  {
    key: 'moisture',
    caption: '2. 潮湿程度（皮肤暴露于潮湿环境的程度）',
    short: '潮湿',
    options: [
      { points: 1, descriptor: '持续潮湿' },
      { points: 2, descriptor: '经常潮湿' },
      { points: 3, descriptor: '偶尔潮湿' },
      { points: 4, descriptor: '很少潮湿' },
    ],
  },
  {
    key: 'activity',
    caption: '3. 活动能力（体力活动的程度）',
    short: '活动',
    options: [
      { points: 1, descriptor: '卧床不起' },
      { points: 2, descriptor: '轮椅活动' },
      { points: 3, descriptor: '偶尔行走' },
      { points: 4, descriptor: '经常行走' },
    ],
  },
  {
    key: 'mobility',
    caption: '4. 移动能力（改变和控制体位的能力）',
    short: '移动',
    options: [
      { points: 1, descriptor: '完全受限' },
      { points: 2, descriptor: '严重受限' },
      { points: 3, descriptor: '轻度受限' },
      { points: 4, descriptor: '不受限' },
    ],
  },
  {
    key: 'nutrition',
    caption: '5. 营养摄取（通常的摄食状况）',
    short: '营养',
    options: [
      { points: 1, descriptor: '非常差' },
      { points: 2, descriptor: '可能不足' },
      { points: 3, descriptor: '适当' },
      { points: 4, descriptor: '良好' },
    ],
  },
  {
    key: 'friction',
    caption: '6. 摩擦力和剪切力',
    short: '摩擦/剪切',
    options: [
      { points: 1, descriptor: '有问题' },
      { points: 2, descriptor: '有潜在问题' },
      { points: 3, descriptor: '无明显问题' },
    ],
  },
];

const pointsOf = (subscale: BradenSubscale) => subscale.options.map((option) => option.points);

/** Whether `points` is one of the sub-scale's choices. */
export function isOffered(subscale: BradenSubscale, points: number): boolean {
  return pointsOf(subscale).includes(points);
}

/** Every sub-scale at its best: the form opens on 23 points. */
export const BRADEN_DEFAULTS: BradenInput = Object.fromEntries(
  BRADEN_SUBSCALES.map((subscale) => [subscale.key, Math.max(...pointsOf(subscale))]),
) as Record<BradenSubscaleKey, number>;

const sumOver = (pick: (subscale: BradenSubscale) => number) =>
  BRADEN_SUBSCALES.reduce((total, subscale) => total + pick(subscale), 0);

export const BRADEN_LOWEST = sumOver((subscale) => Math.min(...pointsOf(subscale)));
export const BRADEN_HIGHEST = sumOver((subscale) => Math.max(...pointsOf(subscale)));

/**
 * The risk levels over the score, lowest score (highest risk) first: 9 is
 * still very high, 12 still high, 14 still moderate, 18 still low.
 */
export const BRADEN_LEVELS = [
  {
    below: 10,
    riskLevel: 'very_high',
    severity: 'critical',
    riskText: '极高危',
    recommendation: '需立即采取预防措施',
  },
  {
    below: 13,
    riskLevel: 'high',
    severity: 'severe',
    riskText: '高危',
    recommendation: '加强翻身与皮肤护理',
  },
  {
    below: 15,
    riskLevel: 'moderate',
    severity: 'moderate',
    riskText: '中危',
    recommendation: '定时翻身',
  },
  {
    below: 19,
    riskLevel: 'low',
    severity: 'mild',
    riskText: '低危',
    recommendation: '常规护理',
  },
  {
    below: Infinity,
    riskLevel: 'no_risk',
    severity: 'normal',
    riskText: '无风险',
    recommendation: '基础护理',
  },
] as const satisfies readonly (Pick<BradenResult, 'riskLevel' | 'riskText' | 'recommendation'> & {
  below: number;
  severity: Severity;
})[];

/** Pressure-injury risk: the six sub-scales added up and sorted into five levels. */
export function calculateBraden(input: BradenInput): BradenResult {
  const score = sumOver((subscale) => input[subscale.key]);
  const { riskLevel, riskText, recommendation } = bandOf(BRADEN_LEVELS, score);
  return { score, riskLevel, riskText, recommendation, reference: bradenMeta.reference };
}

/** "Braden压疮评估 14分（中危）：感知3 潮湿2 活动2 移动3 营养2 摩擦/剪切2" */
export function bradenChartNote(input: BradenInput, result: BradenResult): string {
  const marks = BRADEN_SUBSCALES.map(({ key, short }) => `${short}${input[key]}`);
  return `Braden压疮评估 ${result.score}分（${result.riskText}）：${marks.join(' ')}`;
}
