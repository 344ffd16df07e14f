import { describe, expect, it } from 'vitest';
import {
  calculateChildPugh,
  childPughChartNote,
  type ChildPughInput,
  type Finding,
} from './calculate';

/** Every item on 1 point: score 5. */
const HEALTHY: ChildPughInput = {
  bilirubin: 20,
  albumin: 40,
  pt: 2,
  ascites: 'none',
  encephalopathy: 'none',
};

const score = (changes: Partial<ChildPughInput>) =>
  calculateChildPugh({ ...HEALTHY, ...changes }).score;

describe('calculateChildPugh item points', () => {
  // Each item's points are the score above the other four items' 4 points.
  it.each<[keyof ChildPughInput, number, number]>([
    ['bilirubin', 0, 1],
    ['bilirubin', 34.1, 1],
    ['bilirubin', 34.2, 2],
    ['bilirubin', 51.3, 2],
    ['bilirubin', 51.4, 3],
    ['albumin', 35.1, 1],
    ['albumin', 35, 2],
    ['albumin', 28, 2],
    ['albumin', 27.9, 3],
    ['albumin', 0, 3],
    ['pt', 0, 1],
    ['pt', 3.9, 1],
    ['pt', 4, 2],
    ['pt', 6, 2],
    ['pt', 6.1, 3],
  ])('%s %d scores %d', (item, value, points) => {
    expect(score({ [item]: value }) - 4).toBe(points);
  });

  it.each<['ascites' | 'encephalopathy', string, number]>([
    ['ascites', 'none', 1],
    ['ascites', 'mild', 2],
    ['ascites', 'moderate', 3],
    ['ascites', 'severe', 3],
    ['encephalopathy', 'none', 1],
    ['encephalopathy', 'mild', 2],
    ['encephalopathy', 'moderate', 3],
    ['encephalopathy', '', 3],
  ])('%s %j scores %d', (item, value, points) => {
    expect(score({ [item]: value as Finding }) - 4).toBe(points);
  });
});

describe('calculateChildPugh grades', () => {
  const A = {
    grade: 'A',
    mortalityRate: '约10%',
    interpretation: '肝功能代偿良好',
    recommendation: '可耐受各类手术',
  };
  const B = {
    grade: 'B',
    mortalityRate: '约30%',
    interpretation: '肝功能中度损害',
    recommendation: '可耐受小手术，大手术需谨慎',
  };
  const C = {
    grade: 'C',
    mortalityRate: '约80%',
    interpretation: '肝功能失代偿',
    recommendation: '手术风险极高，禁忌择期手术',
  };

  it.each<[string, Partial<ChildPughInput>, number, typeof A]>([
    ['every item at 1 point', {}, 5, A],
    ['6 is the top of A', { ascites: 'mild' }, 6, A],
    ['7 is the bottom of B', { ascites: 'mild', albumin: 35 }, 7, B],
    ['9 is the top of B', { bilirubin: 60, albumin: 30, pt: 5 }, 9, B],
    ['10 is the bottom of C', { bilirubin: 60, albumin: 27, pt: 5 }, 10, C],
    [
      'every item at 3 points',
      { bilirubin: 100, albumin: 20, pt: 10, ascites: 'moderate', encephalopathy: 'moderate' },
      15,
      C,
    ],
  ])('%s: %d', (_case, changes, total, grade) => {
    expect(calculateChildPugh({ ...HEALTHY, ...changes })).toEqual({
      score: total,
      ...grade,
      reference: 'Child-Pugh Classification (Child & Turcotte 1964, Pugh et al. 1973)',
    });
  });
});

describe('childPughChartNote', () => {
  it.each<[Partial<ChildPughInput>, string]>([
    [
      {},
      'Child-Pugh分级 A级（5分）：总胆红素20 μmol/L 1分，白蛋白40 g/L 1分，凝血酶原时间延长2秒 1分，腹水无 1分，肝性脑病无 1分',
    ],
    [
      { bilirubin: 40.5, albumin: 30, pt: 6.5, ascites: 'mild', encephalopathy: 'moderate' },
      'Child-Pugh分级 C级（12分）：总胆红素40.5 μmol/L 2分，白蛋白30 g/L 2分，凝血酶原时间延长6.5秒 3分，腹水轻度 2分，肝性脑病III-IV级 3分',
    ],
  ])('%j', (changes, note) => {
    const input = { ...HEALTHY, ...changes };
    expect(childPughChartNote(input, calculateChildPugh(input))).toBe(note);
  });
});
