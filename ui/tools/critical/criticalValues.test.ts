import { describe, expect, it } from 'vitest';
import { criticalCategories, criticalValueTable, type CriticalValueItem } from './criticalValues';

const row = (name: string) => criticalValueTable.find((item) => item.name === name);
const namesOf = (category: string) =>
  criticalValueTable.filter((item) => item.category === category).map((item) => item.name);

describe('the critical value table', () => {
  it('holds 40 tests in five groups of the tab order, each group in one run', () => {
    expect(criticalValueTable).toHaveLength(40);
    expect(criticalCategories).toEqual([
      { id: 'blood', label: '血常规' },
      { id: 'biochemistry', label: '生化' },
      { id: 'bloodgas', label: '血气' },
      { id: 'coagulation', label: '凝血' },
      { id: 'urine', label: '尿液' },
    ]);
    const runs = criticalValueTable
      .map((item) => item.category)
      .filter((category, index, all) => category !== all[index - 1]);
    expect(runs).toEqual(criticalCategories.map((category) => category.id));
    expect(criticalCategories.map(({ id }) => namesOf(id).length)).toEqual([6, 16, 7, 6, 5]);
  });

  it.each<[string, string[]]>([
    [
      'blood',
      [
        '白细胞(WBC)',
        '血红蛋白(Hb)',
        '血小板(PLT)',
        '红细胞(RBC)',
        '红细胞压积(HCT)',
        '中性粒细胞',
      ],
    ],
    ['bloodgas', ['pH', 'PaCO₂', 'PaO₂', 'HCO₃⁻', 'BE', 'SaO₂', '乳酸']],
    ['coagulation', ['PT', 'APTT', 'INR', '纤维蛋白原(Fbg)', 'D-二聚体', 'TT']],
    ['urine', ['尿蛋白', '尿糖', '尿酮体', '尿潜血', '尿pH']],
  ])('lists the %s group in its order', (category, names) => {
    expect(namesOf(category)).toEqual(names);
  });

  it('opens the biochemistry group with the electrolytes and closes it with ALP', () => {
    const names = namesOf('biochemistry');
    expect(names.slice(0, 5)).toEqual(['钾(K⁺)', '钠(Na⁺)', '氯(Cl⁻)', '钙(Ca²⁺)', '镁(Mg²⁺)']);
    expect(names.at(-1)).toBe('碱性磷酸酶(ALP)');
  });

  it.each<CriticalValueItem>([
    { name: '白细胞(WBC)', low: 2, high: 20, unit: '×10⁹/L', category: 'blood' },
    { name: '红细胞(RBC)', low: 2, high: 7, unit: '×10¹²/L', category: 'blood' },
    { name: '红细胞压积(HCT)', low: 0.2, high: 0.6, unit: 'L/L', category: 'blood' },
    { name: '肌酐(Cr)', low: 30, high: 1200, unit: 'μmol/L', category: 'biochemistry' },
    { name: 'ALT', high: 500, unit: 'U/L', category: 'biochemistry' },
    { name: '白蛋白(Alb)', low: 20, unit: 'g/L', category: 'biochemistry' },
    { name: 'pH', low: 7, high: 7.6, unit: '', category: 'bloodgas' },
    { name: 'BE', low: -10, high: 10, unit: 'mmol/L', category: 'bloodgas' },
    { name: 'SaO₂', low: 0.8, high: 1, unit: '', category: 'bloodgas' },
    { name: 'D-二聚体', high: 5000, unit: 'μg/L', category: 'coagulation' },
    { name: '尿潜血', high: 3, unit: 'Cells/μL', category: 'urine' },
  ])('holds $name exactly', (expected) => {
    expect(row(expected.name)).toStrictEqual(expected);
  });

  it('gives every test a threshold, a low one below its high one, and a name of its own', () => {
    for (const { name, low, high } of criticalValueTable) {
      expect(low !== undefined || high !== undefined, name).toBe(true);
      if (low !== undefined && high !== undefined) expect(low, name).toBeLessThan(high);
    }
    expect(new Set(criticalValueTable.map((item) => item.name)).size).toBe(40);
  });

  it('writes micro with the Greek letter mu, never the micro sign', () => {
    const texts = criticalValueTable.flatMap((item) => [item.name, item.unit]);
    expect(texts.filter((text) => text.includes('\u00b5'))).toEqual([]);
  });
});
