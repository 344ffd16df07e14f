import { describe, expect, it } from 'vitest';
import { readDecimal, readWhole } from './read';

describe('readDecimal', () => {
  it.each([
    ['170', 170],
    ['47.36', 47.36],
    ['12abc', 12],
    [' 12', 12],
    ['-5', -5],
    ['-0.5', -0.5],
    ['0.0', 0],
    ['500.', 500],
    ['.5', 0.5],
    ['1e2', 100],
    ['1.2.3', 1.2],
  ])('reads %j as %d', (text, expected) => {
    expect(readDecimal(text)).toBe(expected);
  });

  it.each(['', 'abc', '.', '-', ' ', 'e5', 'Infinity', '1e999'])(
    'reads %j as not entered',
    (text) => {
      expect(readDecimal(text)).toBeUndefined();
    },
  );
});

describe('readWhole', () => {
  it.each([
    ['15', 15],
    ['12.9', 12],
    ['-3.7', -3],
    ['7abc', 7],
    [' 8', 8],
    ['1e3', 1],
    ['08', 8],
  ])('reads %j as %d', (text, expected) => {
    expect(readWhole(text)).toBe(expected);
  });

  it.each(['', 'abc', '.5', '-', '9'.repeat(400)])('reads %j as not entered', (text) => {
    expect(readWhole(text)).toBeUndefined();
  });
});
