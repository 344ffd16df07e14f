import { describe, expect, it } from 'vitest';
import { formatFixed, formatNumber } from './format';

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

describe('formatFixed', () => {
  it.each([
    [1, 2, '1.00'],
    [0.7817359599705717, 2, '0.78'],
    [0.2, 2, '0.20'],
    // Binary values just below the printed half, which toFixed alone rounds down.
    [1.045, 2, '1.05'],
    [11.475, 2, '11.48'],
    [18.45, 1, '18.5'],
    [0.004, 2, '0.00'],
    [-0.001, 2, '0.00'],
    [12.5, 0, '13'],
  ])('shows %d with %d places as %j', (value, decimals, expected) => {
    expect(formatFixed(value, decimals)).toBe(expected);
  });
});
