import { bandOf, withPoints, type ScoreItem } from '../../lib/scoring';
import type { Severity } from '../../lib/severity';
import { morseMeta } from './meta';

export type MobilityAid = 'none' | 'cane' | 'furniture';
export type Gait = 'normal' | 'weak' | 'impaired';
export type MentalStatus = 'normal' | 'overconfident';

export interface MorseInput {
  /** A fall within the last three months. */
  fallHistory: boolean;
  /** Two or more medical diagnoses: a yes/no flag, not a count. */
  diagnosisCount: boolean;
  mobilityAid: MobilityAid;
  /** Intravenous infusion or an indwelling line. */
  ivTherapy: boolean;
  gait: Gait;
  /** "overconfident": overestimates what the patient can do, or forgets the limits. */
  mentalStatus: MentalStatus;
}

export type MorseRiskLevel = 'low' | 'moderate' | 'high';

export interface MorseResult {
  /** 0 to 125, a multiple of 5. */
  score: number;
  riskLevel: MorseRiskLevel;
  riskText: string;
  recommendation: string;
  reference: string;
}

type MorseFlag = 'fallHistory' | 'diagnosisCount' | 'ivTherapy';
type MorseChoice = 'mobilityAid' | 'gait' | 'mentalStatus';

type MorseChoiceValue = MobilityAid | Gait | MentalStatus;

export interface MorseOption {
  readonly value: MorseChoiceValue;
  /** The button text, before its points. */
  readonly label: string;
  readonly points: number;
  /** The choice in a chart note, where the label alone does not say what was assessed. */
  readonly short?: string;
}

/** A yes/no item, worth its points when ticked. */
export interface MorseFlagItem extends ScoreItem<MorseFlag> {
  readonly kind: 'flag';
}

/** An item chosen among buttons, from the choice worth nothing up. */
export interface MorseChoiceItem {
  readonly kind: 'choice';
  readonly key: MorseChoice;
  readonly caption: string;
  readonly options: readonly MorseOption[];
}

export type MorseItem = MorseFlagItem | MorseChoiceItem;

// Checks each option's value against the item's own identifiers.
function choice<K extends MorseChoice>(
  key: K,
  caption: string,
  options: readonly (MorseOption & { readonly value: MorseInput[K] })[],
): MorseChoiceItem {
  return { kind: 'choice', key, caption, options };
}

/** The six items in the form's order, which numbers them 1 to 6. */
export const MORSE_ITEMS: readonly MorseItem[] = [
  {
    kind: 'flag',
    key: 'fallHistory',
    label: '跌倒史（近3个月）',
    short: '近3个月跌倒史',
    points: 25,
  },
  {
    kind: 'flag',
    key: 'diagnosisCount',
    label: '诊断数量（≥2个医学诊断）',
    short: '≥2个医学诊断',
    points: 15,
  },
  choice('mobilityAid', '辅助行走工具', [
    { value: 'none', label: '不需要/卧床', points: 0 },
    { value: 'cane', label: '拐杖/助行器', points: 15, short: '使用拐杖/助行器' },
    { value: 'furniture', label: '扶靠家具', points: 30, short: '扶靠家具行走' },
  ]),
  { kind: 'flag', key: 'ivTherapy', label: '静脉输液/留置管路', points: 20 },
  choice('gait', '步态', [
    { value: 'normal', label: '正常/轮椅', points: 0 },
    { value: 'weak', label: '虚弱', points: 10, short: '步态虚弱' },
    { value: 'impaired', label: '损伤', points: 20, short: '步态损伤' },
  ]),
  choice('mentalStatus', '精神状态', [
    { value: 'normal', label: '正确评估', points: 0 },
    { value: 'overconfident', label: '高估/忘记限制', points: 15, short: '高估能力/忘记限制' },
  ]),
];

export const MORSE_FLAGS = MORSE_ITEMS.filter(
  (item): item is MorseFlagItem => item.kind === 'flag',
);

/** Nothing ticked and every choice on the one worth nothing. */
export const MORSE_DEFAULTS: MorseInput = {
  fallHistory: false,
  diagnosisCount: false,
  mobilityAid: 'none',
  ivTherapy: false,
  gait: 'normal',
  mentalStatus: 'normal',
};

function mostPoints(item: MorseItem): number {
  return item.kind === 'flag' ? item.points : Math.max(...item.options.map((o) => o.points));
}

export const MORSE_HIGHEST = MORSE_ITEMS.reduce((total, item) => total + mostPoints(item), 0);

/**
 * The risk levels over the score, lowest first: 24 is still low, 50 still
 * moderate. Moderate risk is painted with the mild pair of the palette.
 */
export const MORSE_LEVELS = [
  {
    below: 25,
    riskLevel: 'low',
    severity: 'normal',
    riskText: '低风险',
    recommendation: '标准预防措施',
  },
  {
    below: 51,
    riskLevel: 'moderate',
    severity: 'mild',
    riskText: '中风险',
    recommendation: '高危预防措施',
  },
  {
    below: Infinity,
    riskLevel: 'high',
    severity: 'severe',
    riskText: '高风险',
    recommendation: '高危预防措施+特殊干预',
  },
] as const satisfies readonly (Pick<MorseResult, 'riskLevel' | 'riskText' | 'recommendation'> & {
  below: number;
  severity: Severity;
})[];

const REFERENCE = `Morse Fall Scale (${morseMeta.reference})`;

/** The chosen option of a choice item; none for a value the item does not offer. */
function chosenOption(item: MorseChoiceItem, input: MorseInput): MorseOption | undefined {
  return item.options.find((option) => option.value === input[item.key]);
}

/** What an item counts for: its flag while ticked, or its chosen option; nothing otherwise. */
function counted(item: MorseItem, input: MorseInput): Omit<MorseOption, 'value'> | undefined {
  if (item.kind === 'flag') return input[item.key] === true ? item : undefined;
  return chosenOption(item, input);
}

/** Fall risk of an in-patient: six items, 0 to 125 points, in three levels. */
export function calculateMorse(input: MorseInput): MorseResult {
  const score = MORSE_ITEMS.reduce((total, item) => total + (counted(item, input)?.points ?? 0), 0);
  const { riskLevel, riskText, recommendation } = bandOf(MORSE_LEVELS, score);
  return { score, riskLevel, riskText, recommendation, reference: REFERENCE };
}

/** "Morse跌倒评估 55分（高风险）：近3个月跌倒史 (+25)、扶靠家具行走 (+30)" */
export function morseChartNote(input: MorseInput, result: MorseResult): string {
  const scored = MORSE_ITEMS.flatMap((item) => {
    const part = counted(item, input);
    return part && part.points > 0 ? [withPoints(part.short ?? part.label, part.points)] : [];
  });
  const findings = scored.length ? scored.join('、') : '无危险因素';
  return `Morse跌倒评估 ${result.score}分（${result.riskText}）：${findings}`;
}
