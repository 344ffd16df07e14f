import { describe, expect, it } from 'vitest';
import { contrastRatio, normaliseColour } from './contrast';

describe('contrastRatio', () => {
  it.each([
    ['#000', '#fff', 21],
    ['#ffffff', '#ffffff', 1],
    ['#777777', '#ffffff', 4.48],
  ])('%s on %s is %f:1', (a, b, ratio) => {
    expect(contrastRatio(normaliseColour(a)!, normaliseColour(b)!)).toBeCloseTo(ratio, 2);
  });
});

describe('normaliseColour', () => {
  it.each([
    ['#FFF', '#ffffff'],
    ['white', '#ffffff'],
    ['rgb(24, 144, 255)', '#1890ff'],
    ['rgba(24, 144, 255, 1)', '#1890ff'],
    ['rgba(24, 144, 255, 0.1)', null],
    ['#1890ff1a', null],
    ['transparent', null],
  ])('reads %s as %s', (text, colour) => {
    expect(normaliseColour(text)).toBe(colour);
  });
});
