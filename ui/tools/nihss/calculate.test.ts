import { describe, expect, it } from 'vitest';
import {
  calculateNihss,
  motorArmOptions,
  motorLegOptions,
  NIHSS_HIGHEST,
  NIHSS_ITEMS,
  nihssChartNote,
  type NihssField,
  type NihssInput,
  type NihssResult,
  type NihssSeverityLevel,
  type NihssSubtotal,
} from './calculate';

const REFERENCE = 'Brott T, et al. Stroke 1989';

const UNSCORED = Object.fromEntries(NIHSS_ITEMS.map(({ key }) => [key, 0])) as Record<
  NihssField,
  number
>;

const scored = (items: Partial<NihssInput>): NihssInput => ({ ...UNSCORED, ...items });

/** An input adding up to `total`, filling the items in the form's order up to their maxima. */
function withTotal(total: number): NihssInput {
  let left = total;
  const input = scored({});
  for (const item of NIHSS_ITEMS) {
    const value = Math.min(left, item.options.length - 1);
    input[item.key] = value;
    left -= value;
  }
  return input;
}

const NO_SUBTOTALS: Record<NihssSubtotal, number> = {
  consciousnessScore: 0,
  LOCScore: 0,
  motorScore: 0,
  sensoryCoordScore: 0,
  languageScore: 0,
};

const LEVELS: Record<NihssSeverityLevel, [string, string]> = {
  none: ['无神经功能缺损', '神经功能正常，无明显卒中表现。预后良好。'],
  minor: [
    '轻度卒中',
    '轻度神经功能缺损。发病4.5小时内、缺损为致残性者（如失语、偏盲、不能独立行走）仍应评估静脉溶栓；非致残性轻型卒中（NIHSS≤3）未溶栓者，可在发病24小时内启动阿司匹林联合氯吡格雷双联抗血小板治疗21天。症状波动或加重时立即复评。',
  ],
  moderate: ['中度卒中', '中度神经功能缺损，卒中症状明显。需积极治疗，适合静脉溶栓或取栓评估。'],
  moderateSevere: [
    '中重度卒中',
    '中重度神经功能缺损，卒中症状严重。需紧急血管内治疗评估，建议重症监护支持。',
  ],
  severe: [
    '重度卒中',
    '重度神经功能缺损，卒中症状严重。预后可能较差，残疾风险高，需紧急血管内治疗评估和重症监护支持。',
  ],
};

describe('calculateNihss severity levels', () => {
  it.each<[number, NihssSeverityLevel]>([
    [0, 'none'],
    [1, 'minor'],
    [4, 'minor'],
    [5, 'moderate'],
    [15, 'moderate'],
    [16, 'moderateSevere'],
    [20, 'moderateSevere'],
    [21, 'severe'],
    [42, 'severe'],
  ])('a total of %i is %s', (total, severityLevel) => {
    const [severity, interpretation] = LEVELS[severityLevel];
    expect(calculateNihss(withTotal(total))).toMatchObject({
      totalScore: total,
      severityLevel,
      severity,
      interpretation,
      reference: REFERENCE,
    });
  });
});

describe('NIHSS criteria', () => {
  // Aphasia scores sensory 0-1 (only coma gets the automatic 2); an intubated
  // patient is untestable on dysarthria rather than a 2.
  it.each<[NihssField, number, string, string]>([
    [
      'sensory',
      2,
      '重度-完全感觉缺失（患侧无感觉/昏迷/失语）',
      '重度-完全感觉缺失（患侧无感觉/昏迷）',
    ],
    [
      'dysarthria',
      2,
      '重度构音障碍（言语不清，无法理解；或失音/气管插管）',
      '重度构音障碍（言语不清，无法理解；或失音）',
    ],
  ])('%s %i no longer reads %j but %j', (field, value, before, after) => {
    const item = NIHSS_ITEMS.find(({ key }) => key === field)!;
    const description = item.options.find((choice) => choice.value === value)?.description;
    expect(description).not.toBe(before);
    expect(description).toBe(after);
  });

  it('tells the user how to record an untestable dysarthria, and no other item', () => {
    expect(
      NIHSS_ITEMS.filter((item) => item.untestable).map((item) => [item.key, item.untestable]),
    ).toEqual([
      [
        'dysarthria',
        '气管插管或其他物理障碍无法评估时：选0分，并在病历中记录UN（不可测，不计入总分）',
      ],
    ]);
  });
});

describe('calculateNihss items and sub-totals', () => {
  // Each item alone at its top score: the published maxima, and the one
  // sub-total it feeds (gaze, visual fields and facial palsy feed none).
  it.each<[NihssField, number, NihssSubtotal | null]>([
    ['consciousness', 3, 'consciousnessScore'],
    ['locQuestions', 2, 'LOCScore'],
    ['locCommands', 2, 'LOCScore'],
    ['bestGaze', 2, null],
    ['visual', 3, null],
    ['facialPalsy', 3, null],
    ['motorArmLeft', 4, 'motorScore'],
    ['motorArmRight', 4, 'motorScore'],
    ['motorLegLeft', 4, 'motorScore'],
    ['motorLegRight', 4, 'motorScore'],
    ['limbAtaxia', 2, 'sensoryCoordScore'],
    ['sensory', 2, 'sensoryCoordScore'],
    ['bestLanguage', 3, 'languageScore'],
    ['dysarthria', 2, 'languageScore'],
    ['extinction', 2, 'languageScore'],
  ])('%s reaches %i and counts in %s', (field, maximum, subtotal) => {
    const item = NIHSS_ITEMS.find(({ key }) => key === field)!;
    expect(item.options.map(({ value }) => value)).toEqual(
      Array.from({ length: maximum + 1 }, (_, value) => value),
    );
    const result = calculateNihss(scored({ [field]: maximum }));
    expect(result.totalScore).toBe(maximum);
    const expected = subtotal ? { ...NO_SUBTOTALS, [subtotal]: maximum } : NO_SUBTOTALS;
    expect(result).toMatchObject(expected);
  });

  it.each<[string, Partial<NihssInput>, number, NihssSeverityLevel, Record<NihssSubtotal, number>]>(
    [
      [
        'gaze, visual fields and facial palsy add to the total but to no sub-total',
        { bestGaze: 2, visual: 3, facialPalsy: 3 },
        8,
        'moderate',
        NO_SUBTOTALS,
      ],
      [
        'four amputated or fused limbs count 4 each',
        { motorArmLeft: 4, motorArmRight: 4, motorLegLeft: 4, motorLegRight: 4 },
        16,
        'moderateSevere',
        { ...NO_SUBTOTALS, motorScore: 16 },
      ],
      [
        'a mixed examination',
        {
          consciousness: 1,
          locQuestions: 2,
          locCommands: 1,
          visual: 1,
          motorArmLeft: 3,
          motorLegLeft: 2,
          sensory: 1,
          limbAtaxia: 1,
          bestLanguage: 2,
          extinction: 1,
        },
        15,
        'moderate',
        {
          consciousnessScore: 1,
          LOCScore: 3,
          motorScore: 5,
          sensoryCoordScore: 2,
          languageScore: 3,
        },
      ],
    ],
  )('%s', (_case, items, totalScore, severityLevel, subtotals) => {
    const [severity, interpretation] = LEVELS[severityLevel];
    expect(calculateNihss(scored(items))).toEqual<NihssResult>({
      totalScore,
      severity,
      severityLevel,
      interpretation,
      reference: REFERENCE,
      ...subtotals,
    });
  });

  it('gives 42 and the severe level with every item at its top score', () => {
    const everything = Object.fromEntries(
      NIHSS_ITEMS.map((item) => [item.key, item.options.length - 1]),
    ) as Record<NihssField, number>;
    expect(NIHSS_HIGHEST).toBe(42);
    expect(calculateNihss(everything)).toMatchObject({
      totalScore: 42,
      severityLevel: 'severe',
      consciousnessScore: 3,
      LOCScore: 4,
      motorScore: 16,
      sensoryCoordScore: 4,
      languageScore: 7,
    });
  });
});

describe('the motor scale', () => {
  // This tool's motor scale: no movement 3, amputation or joint fusion an
  // ordinary answer worth 4, and no untestable answer.
  it.each([
    ['arm', motorArmOptions],
    ['leg', motorLegOptions],
  ])('for the %s gives no movement 3 points and amputation or fusion 4', (_limb, options) => {
    expect(options.slice(3).map(({ value, label }) => [value, label])).toEqual([
      [3, '3分 - 无运动'],
      [4, '4分 - 截肢/关节融合'],
    ]);
  });
});

describe('nihssChartNote', () => {
  it.each<[Partial<NihssInput>, string]>([
    [{}, 'NIHSS 0分（无神经功能缺损）：各项均为0分'],
    [{ dysarthria: 1 }, 'NIHSS 1分（轻度卒中）：10构音1分（轻-中度构音障碍）'],
    [
      { consciousness: 1, motorArmRight: 3, motorLegRight: 4, bestLanguage: 3 },
      'NIHSS 11分（中度卒中）：1a意识1分（嗜睡）、5b右上肢3分（无运动）、6b右下肢4分（截肢/关节融合）、9语言3分（完全失语）',
    ],
  ])('%j', (items, note) => {
    const input = scored(items);
    expect(nihssChartNote(input, calculateNihss(input))).toBe(note);
  });
});
