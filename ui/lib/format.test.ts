import { describe, expect, it } from 'vitest';
import { formatNumber } from './format';

describe('formatNumber', () => {
  it.each([
    [23.0, '23'],
    [22.9, '22.9'],
    [666.7, '666.7'],
    [0, '0'],
    [-0, '0'],
    [-1.5, '-1.5'],
  ])('shows %d as %j', (value, expected) => {
    expect(formatNumber(value)).toBe(expected);
  });
});
