import { describe, expect, it } from 'vitest';
import { bandOf, pointsChip, sumPoints, withPoints } from './scoring';

describe('bandOf', () => {
  const bands = [
    { below: 2, name: 'low' },
    { below: 4, name: 'moderate' },
    { below: Infinity, name: 'high' },
  ];
  it.each([
    [-1, 'low'],
    [0, 'low'],
    [1.99, 'low'],
    [2, 'moderate'],
    [3, 'moderate'],
    [4, 'high'],
    [1e308, 'high'],
    [Infinity, 'high'],
  ])('%d falls in %s', (value, name) => {
    expect(bandOf(bands, value).name).toBe(name);
  });
});

describe('sumPoints', () => {
  const items = [
    { key: 'a', label: 'A', points: 1 },
    { key: 'b', label: 'B', points: 2 },
    { key: 'c', label: 'C', points: -2 },
  ] as const;
  it.each<[string[], number]>([
    [[], 0],
    [['b'], 2],
    [['a', 'b'], 3],
    [['a', 'c'], -1],
    [['a', 'b', 'c'], 1],
  ])('%j adds up to %d', (on, total) => {
    expect(sumPoints(items, (key) => on.includes(key))).toBe(total);
  });
});

describe('point marks', () => {
  it.each([
    ['S - 卒中史', 1, 'S - 卒中史 (+1)'],
    ['E - 老年（≥65岁）', 1, 'E - 老年（≥65岁）(+1)'],
    ['其他诊断可能性≥PE', -2, '其他诊断可能性≥PE (-2)'],
    ['心率>100次/分', 1.5, '心率>100次/分 (+1.5)'],
  ])('%s with %d reads %s', (label, points, text) => {
    expect(withPoints(label, points)).toBe(text);
  });

  it.each<[number[], string]>([
    [[1], '+1'],
    [[0, 1, 2], '+1/2'],
    [[2, 0, 1, 1], '+1/2'],
  ])('a choice worth %j shows %s', (points, chip) => {
    expect(pointsChip(points)).toBe(chip);
  });
});
