import { describe, expect, it } from 'vitest';
import { roundTo } from './round';

describe('roundTo', () => {
  // Each case is a value whose binary form lies just below the printed half,
  // where toFixed would round down, or a plain case around it.
  it.each([
    [18.45, 1, 18.5],
    [18.44, 1, 18.4],
    [23.95, 1, 24],
    [18.499999999999996, 1, 18.5],
    [22.49134948096886, 1, 22.5],
    [666.6666666666667, 1, 666.7],
    [135.135, 2, 135.14],
    [1.45, 1, 1.5],
    [2.5, 0, 3],
    [-2.5, 0, -2],
    [-18.45, 1, -18.4],
    [20, 1, 20],
    [0, 2, 0],
  ])('rounds %d to %d places as %d', (value, decimals, expected) => {
    expect(roundTo(value, decimals)).toBe(expected);
  });
});
