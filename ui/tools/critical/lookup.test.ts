import { describe, expect, it } from 'vitest';
import type { CriticalValueItem } from './criticalValues';
import { filterCriticalValues, thresholdMarks, type CriticalFilter } from './lookup';

const names = (items: readonly CriticalValueItem[]) => items.map((item) => item.name);

describe('filterCriticalValues', () => {
  it.each<[CriticalFilter, number, string, string]>([
    ['all', 40, '白细胞(WBC)', '尿pH'],
    ['blood', 6, '白细胞(WBC)', '中性粒细胞'],
    ['biochemistry', 16, '钾(K⁺)', '碱性磷酸酶(ALP)'],
    ['bloodgas', 7, 'pH', '乳酸'],
    ['coagulation', 6, 'PT', 'TT'],
    ['urine', 5, '尿蛋白', '尿pH'],
  ])('%s gives %i tests from %s to %s', (filter, count, first, last) => {
    const shown = names(filterCriticalValues(filter));
    expect([shown.length, shown[0], shown.at(-1)]).toEqual([count, first, last]);
  });

  it('gives each group only its own tests', () => {
    for (const filter of ['blood', 'biochemistry', 'bloodgas', 'coagulation', 'urine'] as const) {
      const categories = new Set(filterCriticalValues(filter).map((item) => item.category));
      expect([...categories]).toEqual([filter]);
    }
  });

  it('joins the groups in tab order even where the table interleaves them', () => {
    const interleaved: CriticalValueItem[] = [
      { name: 'urine 1', high: 1, unit: '', category: 'urine' },
      { name: 'blood 1', high: 1, unit: '', category: 'blood' },
      { name: 'urine 2', high: 1, unit: '', category: 'urine' },
      { name: 'bloodgas 1', high: 1, unit: '', category: 'bloodgas' },
      { name: 'blood 2', high: 1, unit: '', category: 'blood' },
    ];
    expect(names(filterCriticalValues('all', interleaved))).toEqual([
      'blood 1',
      'blood 2',
      'bloodgas 1',
      'urine 1',
      'urine 2',
    ]);
    expect(names(filterCriticalValues('urine', interleaved))).toEqual(['urine 1', 'urine 2']);
    expect(filterCriticalValues('coagulation', interleaved)).toEqual([]);
  });
});

describe('thresholdMarks', () => {
  const item = (low?: number, high?: number): CriticalValueItem => ({
    name: 'test',
    low,
    high,
    unit: '',
    category: 'blood',
  });

  it.each<[string, CriticalValueItem, string[]]>([
    ['both sides, low first', item(2, 20), ['low ↓ 2', 'high ↑ 20']],
    ['a high side only', item(undefined, 500), ['high ↑ 500']],
    ['a low side only', item(20), ['low ↓ 20']],
    ['fractions in shortest form', item(0.2, 0.6), ['low ↓ 0.2', 'high ↑ 0.6']],
    ['a negative low with an ASCII minus', item(-10, 10), ['low ↓ -10', 'high ↑ 10']],
    ['a zero threshold, which is still a threshold', item(0, 7.6), ['low ↓ 0', 'high ↑ 7.6']],
    ['large values without grouping', item(undefined, 5000), ['high ↑ 5000']],
  ])('marks %s', (_case, given, expected) => {
    expect(thresholdMarks(given).map(({ side, text }) => `${side} ${text}`)).toEqual(expected);
  });
});
