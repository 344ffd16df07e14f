import { describe, expect, it } from 'vitest';
import { drugSolventTable, type Compatibility } from './drugs';

describe('drugSolventTable', () => {
  it('holds 90 drugs, each once, with at least one solvent', () => {
    expect(drugSolventTable).toHaveLength(90);
    const names = drugSolventTable.map((entry) => entry.drug);
    expect(new Set(names).size).toBe(names.length);
    for (const entry of drugSolventTable)
      expect(entry.solvents.length, entry.drug).toBeGreaterThan(0);
  });

  it('rates 80 drugs as mixable and 10 as needing care, and notes 32', () => {
    const count = (rating: Compatibility) =>
      drugSolventTable.filter((entry) => entry.compatibility === rating).length;
    expect([count('ok'), count('caution'), count('avoid')]).toEqual([80, 10, 0]);
    const notes = drugSolventTable.flatMap((entry) =>
      entry.note === undefined ? [] : [entry.note],
    );
    expect(notes).toHaveLength(32);
    for (const note of notes) expect(note.trim()).not.toBe('');
  });

  it('keeps the caution drugs in display order', () => {
    expect(
      drugSolventTable
        .filter((entry) => entry.compatibility === 'caution')
        .map((entry) => entry.drug),
    ).toEqual([
      '呋塞米(速尿)',
      '多巴胺',
      '氨茶碱',
      '地塞米松',
      '头孢哌酮',
      '氨苄西林',
      '阿莫西林克拉维酸',
      '阿莫西林舒巴坦',
      '两性霉素B',
      '清开灵',
    ]);
  });

  it.each([
    [0, { drug: '氯化钾', solvents: ['5% GS', '10% GS', 'NS'], compatibility: 'ok' }],
    [23, { drug: '阿昔洛韦', solvents: ['NS', '5% GS'], compatibility: 'ok' }],
    [
      53,
      { drug: '头孢曲松', solvents: ['NS', '5% GS'], compatibility: 'ok', note: '勿与钙剂同瓶' },
    ],
    [70, { drug: '两性霉素B', solvents: ['5% GS'], compatibility: 'caution', note: '避光输注' }],
    [76, { drug: '丹参酮IIA', solvents: ['5% GS'], compatibility: 'ok', note: '避光输注' }],
    [89, { drug: '热毒宁', solvents: ['5% GS'], compatibility: 'ok' }],
  ])('row %i is %o', (index, entry) => {
    expect(drugSolventTable[index]).toEqual(entry);
  });

  // Rows once listed with glucose, which their labels advise against.
  it.each([
    [
      '呋塞米(速尿)',
      { solvents: ['NS', '5% GS'], compatibility: 'caution', note: '避免与多巴胺同瓶' },
      {
        solvents: ['NS'],
        compatibility: 'caution',
        note: '避免与多巴胺同瓶；宜用NS稀释，不宜用葡萄糖溶液',
      },
    ],
    [
      '氨苄西林',
      { solvents: ['NS', '5% GS'], compatibility: 'ok' },
      {
        solvents: ['NS', '5% GS'],
        compatibility: 'caution',
        note: '在葡萄糖溶液中不稳定，宜用NS并尽快输注',
      },
    ],
    [
      '阿莫西林克拉维酸',
      { solvents: ['NS', '5% GS'], compatibility: 'ok' },
      {
        solvents: ['NS'],
        compatibility: 'caution',
        note: '不宜用葡萄糖、右旋糖酐或碳酸氢钠溶液稀释',
      },
    ],
    [
      '阿莫西林舒巴坦',
      { solvents: ['NS', '5% GS'], compatibility: 'ok' },
      {
        solvents: ['NS'],
        compatibility: 'caution',
        note: '不宜用葡萄糖、右旋糖酐或碳酸氢钠溶液稀释',
      },
    ],
  ])('%s is no longer %o but %o', (drug, before, after) => {
    const entry = drugSolventTable.find((candidate) => candidate.drug === drug);
    expect(entry).toEqual({ drug, ...after });
    expect(entry).not.toMatchObject(before);
  });
});
