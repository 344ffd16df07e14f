import { describe, expect, it } from 'vitest';
import { drugSolventTable, type Compatibility } from './drugs';

const READY_TO_USE = ['甘露醇', '甘油果糖'];

describe('drugSolventTable', () => {
  it('holds 90 drugs, each once, with at least one solvent', () => {
    expect(drugSolventTable).toHaveLength(90);
    const names = drugSolventTable.map((entry) => entry.drug);
    expect(new Set(names).size).toBe(names.length);
    for (const entry of drugSolventTable.filter(({ drug }) => !READY_TO_USE.includes(drug)))
      expect(entry.solvents.length, entry.drug).toBeGreaterThan(0);
  });

  it('lists no solvent for a ready-to-use infusion, whose note says it takes none', () => {
    const withoutSolvent = drugSolventTable.filter((entry) => entry.solvents.length === 0);
    expect(withoutSolvent.map((entry) => entry.drug)).toEqual(READY_TO_USE);
    for (const entry of withoutSolvent) expect(entry.note).toMatch(/^成品输液，.*不需另加溶媒/);
  });

  it('rates 78 drugs as mixable and 12 as needing care, and notes 35', () => {
    const count = (rating: Compatibility) =>
      drugSolventTable.filter((entry) => entry.compatibility === rating).length;
    expect([count('ok'), count('caution'), count('avoid')]).toEqual([78, 12, 0]);
    const notes = drugSolventTable.flatMap((entry) =>
      entry.note === undefined ? [] : [entry.note],
    );
    expect(notes).toHaveLength(35);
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
      '甘露醇',
      '甘油果糖',
      '清开灵',
    ]);
  });

  it.each([
    [
      0,
      {
        drug: '氯化钾',
        solvents: ['5% GS', '10% GS', 'NS'],
        compatibility: 'ok',
        note: '须稀释后静滴，严禁静脉推注；浓度一般≤3.4 g/L（45 mmol/L），速度≤0.75 g/h（10 mmol/h）',
      },
    ],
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

  // Rows once listed with glucose, which their labels advise against; a
  // high-alert drug without its limits; a central line made a condition; a
  // routine skin test no longer advised; two ready-to-use infusions given solvents.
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
    [
      '氯化钾',
      { solvents: ['5% GS', '10% GS', 'NS'], compatibility: 'ok', note: undefined },
      {
        solvents: ['5% GS', '10% GS', 'NS'],
        compatibility: 'ok',
        note: '须稀释后静滴，严禁静脉推注；浓度一般≤3.4 g/L（45 mmol/L），速度≤0.75 g/h（10 mmol/h）',
      },
    ],
    [
      '去甲肾上腺素',
      { solvents: ['5% GS', 'NS'], compatibility: 'ok', note: '需中心静脉输注' },
      {
        solvents: ['5% GS', 'NS'],
        compatibility: 'ok',
        note: '宜经中心静脉输注；紧急时可先经外周较粗静脉开始，不要因等待中心静脉通路而延迟，密切观察防外渗',
      },
    ],
    [
      '头孢哌酮',
      { solvents: ['NS', '5% GS'], compatibility: 'caution', note: '需做皮试' },
      {
        solvents: ['NS', '5% GS'],
        compatibility: 'caution',
        note: '头孢菌素不推荐用药前常规皮试（仅既往有青霉素或头孢菌素速发型过敏史、或说明书要求时皮试）；不可与氨基糖苷类直接混合',
      },
    ],
    [
      '甘露醇',
      { solvents: ['5% GS', 'NS'], compatibility: 'ok' },
      {
        solvents: [],
        compatibility: 'caution',
        note: '成品输液，直接静脉滴注，不需另加溶媒；不宜与其他药物混合',
      },
    ],
    [
      '甘油果糖',
      { solvents: ['5% GS'], compatibility: 'ok' },
      { solvents: [], compatibility: 'caution', note: '成品输液，直接静脉滴注，不需另加溶媒' },
    ],
  ])('%s is no longer %o but %o', (drug, before, after) => {
    const entry = drugSolventTable.find((candidate) => candidate.drug === drug);
    expect(entry).toEqual({ drug, ...after });
    expect(entry).not.toMatchObject(before);
  });
});
