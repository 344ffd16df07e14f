import { describe, expect, it } from 'vitest';
import { allFinite } from './useResult';

describe('allFinite', () => {
  it.each<[unknown, boolean]>([
    [22.5, true],
    [{ bmi: 22.5, category: '正常' }, true],
    [{ totalScore: 3, organScores: [{ score: 1 }, { score: 2 }] }, true],
    [{ bmi: Infinity }, false],
    [{ bmi: NaN }, false],
    [{ organScores: [{ score: 1 }, { score: -Infinity }] }, false],
    [{ nested: { deeper: { value: NaN } } }, false],
    [{ text: 'NaN', absent: undefined, none: null }, true],
  ])('%j → %s', (value, finite) => {
    expect(allFinite(value)).toBe(finite);
  });
});
