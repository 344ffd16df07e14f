import { bandOf, type Band } from '../../lib/scoring';

export type PainScale = 'nrs' | 'vas' | 'vrs' | 'flacc';

/** NRS and VAS: the patient's own rating. A missing rating counts as 0. */
export interface PainRatingInput {
  type: 'nrs' | 'vas';
  /** Whole numbers 0 to 10. */
  score?: number;
}

/** VRS: the level the patient picks from four words. A missing level counts as 0. */
export interface PainVrsInput {
  type: 'vrs';
  /** 0 to 3. */
  vrsLevel?: number;
}

/** The five FLACC observations, 0 to 2 each; a missing one counts as 0. */
export interface FlaccItems {
  face?: number;
  leg?: number;
  activity?: number;
  cry?: number;
  consolability?: number;
}

export interface PainFlaccInput extends FlaccItems {
  type: 'flacc';
}

/** The chosen scale and only the fields that belong to it. */
export type PainInput = PainRatingInput | PainVrsInput | PainFlaccInput;
export type FlaccItem = keyof FlaccItems;

export interface PainResult {
  /** The rating, the VRS level or the FLACC sum. */
  score: number;
  painLevel: string;
  recommendation: string;
  reference: string;
}

/** The same source line for every scale. */
export const PAIN_REFERENCE = '疼痛评估量表 - NRS/VAS/VRS/FLACC';

type Assessment = Pick<PainResult, 'painLevel' | 'recommendation'>;

/** What the form shows for each scale, in the order of its buttons. */
export const PAIN_SCALES: Readonly<Record<PainScale, { name: string; caption: string }>> = {
  nrs: { name: 'NRS', caption: 'NRS数字疼痛评分' },
  vas: { name: 'VAS', caption: 'VAS视觉模拟评分' },
  vrs: { name: 'VRS', caption: 'VRS言语描述疼痛评分' },
  flacc: { name: 'FLACC', caption: 'FLACC疼痛量表（适用于2个月~7岁儿童）' },
};

/** The reach of the rating shared by NRS and VAS. */
export const RATING_LOWEST = 0;
export const RATING_HIGHEST = 10;

/** NRS levels over the rating: 3 is still mild, 4 moderate, 7 severe. */
export const NRS_LEVELS = [
  { below: 1, painLevel: '无痛', recommendation: '无需止痛处理' },
  { below: 4, painLevel: '轻度痛', recommendation: '非阿片类止痛药或观察' },
  { below: 7, painLevel: '中度痛', recommendation: '弱阿片类止痛药' },
  { below: Infinity, painLevel: '重度痛', recommendation: '强阿片类止痛药' },
] as const satisfies readonly (Band & Assessment)[];

/** VAS levels over the same rating, cut elsewhere: up to 2 is slight, 4 still mild. */
export const VAS_LEVELS = [
  { below: 3, painLevel: '无痛/轻微', recommendation: '无需特殊处理' },
  { below: 5, painLevel: '轻度痛', recommendation: '观察或非阿片类' },
  { below: 7, painLevel: '中度痛', recommendation: '弱阿片类止痛药' },
  { below: Infinity, painLevel: '重度痛', recommendation: '强阿片类止痛药' },
] as const satisfies readonly (Band & Assessment)[];

/**
 * The four VRS levels with their buttons. A level is looked up, not banded:
 * any value that is none of 0, 1 and 2 reads as the last, severe, level.
 */
export const VRS_LEVELS = [
  { level: 0, label: '0级 — 无疼痛', painLevel: '无痛', recommendation: '无需处理' },
  { level: 1, label: '1级 — 轻度痛', painLevel: '轻度痛', recommendation: '不影响活动的疼痛' },
  { level: 2, label: '2级 — 中度痛', painLevel: '中度痛', recommendation: '影响注意力，需止痛' },
  {
    level: 3,
    label: '3级 — 重度痛',
    painLevel: '重度痛',
    recommendation: '严重影响活动，需强效止痛',
  },
] as const satisfies readonly (Assessment & { level: number; label: string })[];

/** The FLACC observations in the form's order. */
export const FLACC_ITEMS = [
  { key: 'face', label: 'Face 表情', short: '表情' },
  { key: 'leg', label: 'Leg 腿部', short: '腿部' },
  { key: 'activity', label: 'Activity 活动', short: '活动' },
  { key: 'cry', label: 'Cry 哭闹', short: '哭闹' },
  { key: 'consolability', label: 'Consolability 安慰', short: '安慰' },
] as const satisfies readonly { key: FlaccItem; label: string; short: string }[];

/** The points each FLACC observation can take. */
export const FLACC_CHOICES = [0, 1, 2] as const;
export const FLACC_HIGHEST = FLACC_ITEMS.length * Math.max(...FLACC_CHOICES);

/** FLACC levels over the sum: 3 is still mild, 4 moderate, 7 severe. */
export const FLACC_LEVELS = [
  { below: 1, painLevel: '无痛', recommendation: '舒适状态' },
  { below: 4, painLevel: '轻度痛', recommendation: '安抚、观察' },
  { below: 7, painLevel: '中度痛', recommendation: '考虑止痛处理' },
  { below: Infinity, painLevel: '重度痛', recommendation: '立即止痛处理' },
] as const satisfies readonly (Band & Assessment)[];

function assessed(score: number, { painLevel, recommendation }: Assessment): PainResult {
  return { score, painLevel, recommendation, reference: PAIN_REFERENCE };
}

function vrsAssessment(level: number): Assessment {
  return VRS_LEVELS.find((row) => row.level === level) ?? VRS_LEVELS[VRS_LEVELS.length - 1];
}

function flaccSum(input: FlaccItems): number {
  return FLACC_ITEMS.reduce((sum, { key }) => sum + (input[key] ?? 0), 0);
}

/** Scores the chosen scale; a record naming no known scale gives 0 with empty texts. */
export function calculatePain(input: PainInput): PainResult {
  switch (input.type) {
    case 'nrs': {
      const score = input.score ?? 0;
      return assessed(score, bandOf(NRS_LEVELS, score));
    }
    case 'vas': {
      const score = input.score ?? 0;
      return assessed(score, bandOf(VAS_LEVELS, score));
    }
    case 'vrs': {
      const level = input.vrsLevel ?? 0;
      return assessed(level, vrsAssessment(level));
    }
    case 'flacc': {
      const score = flaccSum(input);
      return assessed(score, bandOf(FLACC_LEVELS, score));
    }
    default:
      return assessed(0, { painLevel: '', recommendation: '' });
  }
}

/**
 * "疼痛评分 NRS 6分（中度痛）", "疼痛评分 VRS 2级（中度痛）",
 * "疼痛评分 FLACC 5/10分（中度痛）：表情1 腿部2 活动0 哭闹1 安慰1"
 */
export function painChartNote(input: PainInput, result: PainResult): string {
  const lead = `疼痛评分 ${PAIN_SCALES[input.type].name}`;
  const level = `（${result.painLevel}）`;
  switch (input.type) {
    case 'vrs':
      return `${lead} ${result.score}级${level}`;
    case 'flacc': {
      const items = FLACC_ITEMS.map(({ key, short }) => `${short}${input[key] ?? 0}`);
      return `${lead} ${result.score}/${FLACC_HIGHEST}分${level}：${items.join(' ')}`;
    }
    default:
      return `${lead} ${result.score}分${level}`;
  }
}
