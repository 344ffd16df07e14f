import { describe, expect, it } from 'vitest';
import { drugSolventTable, type DrugSolventEntry } from './drugs';
import { filterDrugs } from './search';

const names = (entries: readonly DrugSolventEntry[]) => entries.map((entry) => entry.drug);

describe('filterDrugs over the drug table', () => {
  it.each<[string, string[]]>([
    ['头孢', ['头孢唑林', '头孢呋辛', '头孢曲松', '头孢他啶', '头孢哌酮', '头孢吡肟']],
    ['多巴', ['多巴胺', '多巴酚丁胺']],
    ['b6', ['维生素B6']],
    ['iia', ['丹参酮IIA']],
    ['IiA', ['丹参酮IIA']],
    ['速尿', ['呋塞米(速尿)']],
    ['(', ['呋塞米(速尿)']],
    ['5-氟', ['5-氟尿嘧啶']],
    ['阿昔洛韦', ['阿昔洛韦']],
    // The ready-to-use infusions, which list no solvent, by name like any other.
    ['甘', ['甘露醇', '甘油果糖']],
    // A leading or trailing space is part of what is looked for.
    [' 头孢', []],
    ['头孢 ', []],
    // Solvents and notes are not searched.
    ['NS', []],
    ['GS', []],
    ['避光', []],
    ['ns', []],
  ])('%j finds %j', (searchText, expected) => {
    expect(names(filterDrugs(drugSolventTable, searchText))).toEqual(expected);
  });

  it('keeps every drug, in table order, for an empty search', () => {
    expect(filterDrugs(drugSolventTable, '')).toEqual(drugSolventTable);
  });
});

describe('filterDrugs on a small list', () => {
  const entries: DrugSolventEntry[] = [
    { drug: 'Zeta b', solvents: ['NS'], compatibility: 'ok' },
    { drug: 'alpha', solvents: ['5% GS'], compatibility: 'avoid', note: 'beta' },
    { drug: 'BETA', solvents: ['NS'], compatibility: 'caution' },
  ];

  it.each<[string, string[]]>([
    ['b', ['Zeta b', 'BETA']],
    ['BETA', ['BETA']],
    ['a b', ['Zeta b']],
    ['z', ['Zeta b']],
    ['x', []],
  ])('%j finds %j, in list order, by name only', (searchText, expected) => {
    expect(names(filterDrugs(entries, searchText))).toEqual(expected);
  });
});
