import { describe, expect, it } from 'vitest';
import { abbreviationCategories, abbreviationTable, type AbbreviationEntry } from './abbreviations';

const abbreviations = abbreviationTable.map((entry) => entry.abbreviation);
const indexOf = (abbreviation: string, from = 0) => abbreviations.indexOf(abbreviation, from);

describe('the abbreviation table', () => {
  it('holds 300 rows in category blocks of the known sizes, in block order', () => {
    expect(abbreviationTable).toHaveLength(300);
    const blocks: [string, number][] = [];
    for (const { category } of abbreviationTable) {
      const last = blocks.at(-1);
      if (last?.[0] === category) last[1] += 1;
      else blocks.push([category, 1]);
    }
    expect(blocks).toEqual([
      ['lab', 53],
      ['medication', 42],
      ['diagnosis', 44],
      ['nursing', 44],
      ['general', 44],
      ['prefix', 41],
      ['suffix', 32],
    ]);
    expect(abbreviationCategories.slice(1).map((category) => category.id)).toEqual(
      blocks.map(([category]) => category),
    );
  });

  it('starts and ends each block with its known rows', () => {
    const firstAndLast = (category: string) => {
      const rows = abbreviationTable.filter((entry) => entry.category === category);
      return [rows[0].abbreviation, rows.at(-1)!.abbreviation];
    };
    expect(firstAndLast('lab')).toEqual(['CBC', 'TC/CHOL']);
    expect(firstAndLast('medication')).toEqual(['PRN', 'SOSP']);
    expect(firstAndLast('diagnosis')).toEqual(['CAD', 'PD']);
    expect(firstAndLast('nursing')).toEqual(['NPO', 'Pulse']);
    expect(firstAndLast('general')).toEqual(['SOB', 'AOx4']);
    expect(firstAndLast('prefix')).toEqual(['a-/an-', 'uni-']);
    expect(firstAndLast('suffix')).toEqual(['-algia', '-trophy']);
  });

  it('keeps repeated and oddly written rows as given', () => {
    const firstTsh = indexOf('TSH');
    expect(indexOf('TSH', firstTsh + 1)).toBe(indexOf('FT4') + 1);
    const firstPr = indexOf('PR');
    expect(abbreviationTable[firstPr].category).toBe('medication');
    expect(abbreviationTable[indexOf('PR', firstPr + 1)].category).toBe('nursing');
    for (const odd of ['PO/PO', 'HA/HA', ' cirrhosis', ' Depression', 'I&O', 'Na+', 'Cl-']) {
      expect(abbreviations).toContain(odd);
    }
    expect(abbreviations.slice(indexOf('Q12H'), indexOf('Q4H') + 1)).toEqual([
      'Q12H',
      'Q8H',
      'Q6H',
      'Q4H',
    ]);
  });

  it.each<[number, AbbreviationEntry]>([
    [
      0,
      {
        abbreviation: 'CBC',
        fullName: 'Complete Blood Count',
        category: 'lab',
        description: '全血细胞计数，包含红细胞、白细胞、血小板计数及血红蛋白等',
      },
    ],
    [
      8,
      {
        abbreviation: 'Hgb/Hb',
        fullName: 'Hemoglobin',
        category: 'lab',
        description: '血红蛋白，评估携氧能力',
      },
    ],
    [
      43,
      {
        abbreviation: 'TSH',
        fullName: 'Thyroid Stimulating Hormone',
        category: 'lab',
        description: '促甲状腺激素，甲状腺功能筛查',
      },
    ],
    [
      46,
      {
        abbreviation: 'TSH',
        fullName: 'Thyroid Stimulating Hormone',
        category: 'lab',
        description: '促甲状腺激素',
      },
    ],
    [
      49,
      {
        abbreviation: 'LDL',
        fullName: 'Low-density Lipoprotein',
        category: 'lab',
        description: '低密度脂蛋白，"坏"胆固醇',
      },
    ],
    [
      57,
      {
        abbreviation: 'QD',
        fullName: 'Quaque Die',
        category: 'medication',
        description: '每日一次',
      },
    ],
    [
      74,
      {
        abbreviation: 'PR',
        fullName: 'Per Rectum',
        category: 'medication',
        description: '经直肠给药',
      },
    ],
    [
      128,
      {
        abbreviation: ' cirrhosis',
        fullName: 'Cirrhosis',
        category: 'diagnosis',
        description: '肝硬化',
      },
    ],
    [147, { abbreviation: 'PR', fullName: 'Pulse Rate', category: 'nursing', description: '脉搏' }],
    [
      220,
      {
        abbreviation: ' Depression',
        fullName: 'Depression',
        category: 'general',
        description: '抑郁',
      },
    ],
    [
      227,
      {
        abbreviation: 'a-/an-',
        fullName: 'without/absence of',
        category: 'prefix',
        description: '无，缺失（前缀）',
      },
    ],
    [
      279,
      {
        abbreviation: '-itis',
        fullName: 'inflammation',
        category: 'suffix',
        description: '炎（后缀）',
      },
    ],
  ])('holds row %i exactly', (index, entry) => {
    expect(abbreviationTable[index]).toEqual(entry);
  });

  // IH in Chinese orders is injectio hypodermica, a subcutaneous injection
  // (intradermal is ID); QOD is quaque altera die.
  it.each<[number, string, AbbreviationEntry]>([
    [
      58,
      'Quaque Omni Die',
      {
        abbreviation: 'QOD',
        fullName: 'Quaque Altera Die',
        category: 'medication',
        description: '隔日一次',
      },
    ],
    [
      71,
      'Intradermally',
      {
        abbreviation: 'IH',
        fullName: 'Injectio Hypodermica',
        category: 'medication',
        description: '皮下注射',
      },
    ],
  ])('holds the mended row %i in place, no longer %j', (index, wrongFullName, entry) => {
    expect(abbreviationTable[index]).toEqual(entry);
    expect(abbreviationTable.some((row) => row.fullName === wrongFullName)).toBe(false);
  });

  it('describes every row in Chinese, marking prefixes and suffixes', () => {
    for (const { abbreviation, fullName, category, description } of abbreviationTable) {
      expect(fullName, abbreviation).toMatch(/^[\x20-\x7e]+$/);
      expect(description, abbreviation).toMatch(/[\u4e00-\u9fff]/);
      if (category === 'prefix') expect(description, abbreviation).toMatch(/（前缀）$/);
      else if (category === 'suffix') expect(description, abbreviation).toMatch(/（后缀）$/);
      else expect(description, abbreviation).not.toMatch(/（[前后]缀）$/);
    }
  });
});
