import { describe, expect, it } from 'vitest';
import { calculatePain, painChartNote, type FlaccItems, type PainInput } from './calculate';

const REFERENCE = '疼痛评估量表 - NRS/VAS/VRS/FLACC';

/** Score, level and suggestion of a result. */
const read = (input: PainInput) => {
  const { score, painLevel, recommendation, reference } = calculatePain(input);
  expect(reference).toBe(REFERENCE);
  return [score, painLevel, recommendation];
};

describe('NRS and VAS read the same rating through their own bands', () => {
  const NRS = {
    none: ['无痛', '无需止痛处理'],
    mild: ['轻度痛', '非阿片类止痛药或观察'],
    moderate: ['中度痛', '弱阿片类止痛药'],
    severe: ['重度痛', '强阿片类止痛药'],
  };
  const VAS = {
    slight: ['无痛/轻微', '无需特殊处理'],
    mild: ['轻度痛', '观察或非阿片类'],
    moderate: ['中度痛', '弱阿片类止痛药'],
    severe: ['重度痛', '强阿片类止痛药'],
  };

  it.each<[number, string[], string[]]>([
    [0, NRS.none, VAS.slight],
    [1, NRS.mild, VAS.slight],
    [2, NRS.mild, VAS.slight],
    [3, NRS.mild, VAS.mild],
    [4, NRS.moderate, VAS.mild],
    [5, NRS.moderate, VAS.moderate],
    [6, NRS.moderate, VAS.moderate],
    [7, NRS.severe, VAS.severe],
    [10, NRS.severe, VAS.severe],
  ])('rating %i', (score, nrs, vas) => {
    expect(read({ type: 'nrs', score })).toEqual([score, ...nrs]);
    expect(read({ type: 'vas', score })).toEqual([score, ...vas]);
  });

  it('counts a missing rating as 0', () => {
    expect(read({ type: 'nrs' })).toEqual([0, ...NRS.none]);
    expect(read({ type: 'vas' })).toEqual([0, ...VAS.slight]);
  });
});

describe('VRS', () => {
  it.each<[number, string, string]>([
    [0, '无痛', '无需处理'],
    [1, '轻度痛', '不影响活动的疼痛'],
    [2, '中度痛', '影响注意力，需止痛'],
    [3, '重度痛', '严重影响活动，需强效止痛'],
  ])('level %i is its own score', (vrsLevel, level, advice) => {
    expect(read({ type: 'vrs', vrsLevel })).toEqual([vrsLevel, level, advice]);
  });

  it.each([-1, 4, 1.5, 99])('reads the level %d, outside 0 to 2, as severe', (vrsLevel) => {
    expect(read({ type: 'vrs', vrsLevel })).toEqual([
      vrsLevel,
      '重度痛',
      '严重影响活动，需强效止痛',
    ]);
  });

  it('counts a missing level as 0', () => {
    expect(read({ type: 'vrs' })).toEqual([0, '无痛', '无需处理']);
  });
});

describe('FLACC', () => {
  it.each<[string, FlaccItems, number, string, string]>([
    ['nothing observed', {}, 0, '无痛', '舒适状态'],
    ['one item at 1', { cry: 1 }, 1, '轻度痛', '安抚、观察'],
    ['a sum of 3', { face: 1, leg: 2 }, 3, '轻度痛', '安抚、观察'],
    ['a sum of 4', { face: 2, consolability: 2 }, 4, '中度痛', '考虑止痛处理'],
    ['a sum of 6', { face: 2, leg: 2, activity: 2 }, 6, '中度痛', '考虑止痛处理'],
    ['a sum of 7', { face: 2, leg: 2, activity: 2, cry: 1 }, 7, '重度痛', '立即止痛处理'],
    [
      'every item at 2',
      { face: 2, leg: 2, activity: 2, cry: 2, consolability: 2 },
      10,
      '重度痛',
      '立即止痛处理',
    ],
  ])('%s', (_case, items, score, level, advice) => {
    expect(read({ type: 'flacc', ...items })).toEqual([score, level, advice]);
  });

  it.each(['face', 'leg', 'activity', 'cry', 'consolability'])('adds %s into the sum', (item) => {
    expect(calculatePain({ type: 'flacc', [item]: 2 }).score).toBe(2);
  });
});

describe('the chosen scale alone counts', () => {
  it.each<[string, PainInput, number]>([
    ['NRS ignores VRS and FLACC fields', { type: 'nrs', vrsLevel: 3, face: 2 } as PainInput, 0],
    ['VRS ignores the rating', { type: 'vrs', score: 9 } as PainInput, 0],
    [
      'FLACC ignores the rating and the VRS level',
      { type: 'flacc', score: 9, vrsLevel: 3 } as PainInput,
      0,
    ],
  ])('%s', (_case, input, score) => {
    expect(calculatePain(input).score).toBe(score);
  });
});

describe('a type naming no scale', () => {
  it.each([{ type: 'NRS', score: 8 }, { type: 'faces', face: 2 }, {}])(
    '%j gives 0 with empty texts',
    (record) => {
      expect(calculatePain(record as PainInput)).toEqual({
        score: 0,
        painLevel: '',
        recommendation: '',
        reference: REFERENCE,
      });
    },
  );
});

describe('painChartNote', () => {
  it.each<[PainInput, string]>([
    [{ type: 'nrs', score: 6 }, '疼痛评分 NRS 6分（中度痛）'],
    [{ type: 'vas', score: 2 }, '疼痛评分 VAS 2分（无痛/轻微）'],
    [{ type: 'vrs', vrsLevel: 1 }, '疼痛评分 VRS 1级（轻度痛）'],
    [
      { type: 'flacc', face: 1, leg: 2, cry: 1, consolability: 1 },
      '疼痛评分 FLACC 5/10分（中度痛）：表情1 腿部2 活动0 哭闹1 安慰1',
    ],
  ])('%j', (input, note) => {
    expect(painChartNote(input, calculatePain(input))).toBe(note);
  });
});
