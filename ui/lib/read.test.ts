import { describe, expect, it } from 'vitest';
import { isNumberText, readDecimal, readEntry, readWhole } from './read';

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
    ['1e3', 1000],
    ['08', 8],
  ])('reads %j as %d', (text, expected) => {
    expect(readWhole(text)).toBe(expected);
  });

  it.each(['', 'abc', '.5', '-', '9'.repeat(400)])('reads %j as not entered', (text) => {
    expect(readWhole(text)).toBeUndefined();
  });
});

describe('isNumberText', () => {
  it.each(['170', '-5', '+5', '0.0', '500.', '.5', '1e3', '1E-5', '08'])('takes %j', (text) => {
    expect(isNumberText(text)).toBe(true);
  });

  // What an engine drops or cannot read from a number field, and what a form
  // must then not read a leading number from.
  it.each(['', '1,5', '1.5.5', '0x10', '15kg', '12abc', ' 12', '1 5', '-', '.', 'e5', '1e', '--5'])(
    'refuses %j',
    (text) => {
      expect(isNumberText(text)).toBe(false);
    },
  );
});

describe('readEntry', () => {
  it.each<[string, boolean, { whole?: boolean }, number | undefined]>([
    ['65.5', false, {}, 65.5],
    ['15.9', false, { whole: true }, 15],
    ['15', true, {}, undefined],
    ['', false, {}, undefined],
    ['12abc', false, {}, undefined],
    ['1e999', false, {}, undefined],
  ])('reads %j (unreadable: %s, %j) as %s', (text, unreadable, options, expected) => {
    expect(readEntry({ text, unreadable }, options)).toBe(expected);
  });
});
