import { describe, expect, it, vi } from 'vitest';
import { createLoader } from '../lib/loader';
import { bmiTool } from '../tools/bmi';
import { calculatorRegistry, getCalculatorById, getCalculatorsByIds } from './registry';

const bmiEntry = calculatorRegistry[0];

describe('calculator registry', () => {
  it('starts with the BMI tool, loaded from its own module', async () => {
    expect(bmiEntry.meta).toEqual(bmiTool.meta);
    expect(await bmiEntry.load()).toBe(bmiTool);
  });
});

describe('a tool loader', () => {
  it('loads once, and is tried afresh after a failed load', async () => {
    const importer = vi
      .fn<() => Promise<string>>()
      .mockRejectedValueOnce(new Error('chunk missing'))
      .mockResolvedValue('tool');
    const loader = createLoader(importer);
    await expect(loader.load()).rejects.toThrow('chunk missing');
    expect(loader.loaded()).toBeUndefined();
    expect(await loader.load()).toBe('tool');
    expect(await loader.load()).toBe('tool');
    expect(loader.loaded()).toBe('tool');
    expect(importer).toHaveBeenCalledTimes(2);
  });
});

describe('getCalculatorById', () => {
  it('finds every registered tool by its id', () => {
    for (const entry of calculatorRegistry) expect(getCalculatorById(entry.meta.id)).toBe(entry);
  });

  it.each(['none', '', 'BMI', ' bmi', 'constructor', 'toString'])('finds nothing for %j', (id) => {
    expect(getCalculatorById(id)).toBeUndefined();
  });
});

describe('getCalculatorsByIds', () => {
  it('follows the order of the given ids, not the registry order', () => {
    const reversed = [...calculatorRegistry].reverse();
    expect(getCalculatorsByIds(reversed.map((entry) => entry.meta.id))).toEqual(reversed);
  });

  it('drops ids that name no tool and keeps each occurrence of the others', () => {
    expect(getCalculatorsByIds(['none', 'bmi', 'sofa-x', 'bmi'])).toEqual([bmiEntry, bmiEntry]);
  });

  it('gives an empty list for no ids', () => {
    expect(getCalculatorsByIds([])).toEqual([]);
  });
});

describe('the registered tools', () => {
  // The fixed order of the home screen's list: id, name and departments.
  const listed: [string, string, string[]][] = [
    ['bmi', 'BMI计算器', ['common', 'endocrine']],
    ['cha2ds2', 'CHA₂DS₂-VASc评分', ['cardiology', 'neurology', 'internal']],
    ['sofa', 'SOFA评分', ['icu', 'emergency', 'internal']],
    ['abbrev', '医学缩略词速查', ['common']],
    ['apache2', 'APACHE II 评分', ['icu', 'internal', 'surgery']],
    ['unit-convert', '单位换算', ['common', 'laboratory']],
    ['creatinine', '肌酐清除率计算器', ['nephrology', 'internal']],
    ['gcs', 'GCS格拉斯哥昏迷量表', ['neurology', 'emergency', 'icu']],
    ['nihss', 'NIHSS美国国立卫生研究院卒中量表', ['neurology', 'emergency', 'icu']],
    ['drip', 'IV滴速计算器', ['common', 'emergency']],
    ['qsofa', 'qSOFA评分', ['emergency', 'icu', 'internal']],
    ['childpugh', 'Child-Pugh分级', ['gastroenterology', 'surgery', 'internal']],
    ['curb65', 'CURB-65评分', ['respiratory', 'emergency', 'internal']],
    ['wells', 'Wells评分', ['emergency', 'internal', 'surgery']],
    ['hasbled', 'HAS-BLED评分', ['cardiology', 'internal', 'neurology']],
    ['mews', 'MEWS评分', ['emergency', 'internal', 'icu']],
    ['morse', 'Morse跌倒评估', ['nursing', 'internal', 'surgery']],
    ['braden', 'Braden压疮评估', ['nursing']],
    ['pain', '疼痛评分工具', ['emergency', 'internal', 'surgery', 'nursing']],
    ['days', '住院天数计算', ['common']],
    ['pediatric', '儿童用药换算', ['pediatrics', 'internal']],
    ['critical', '检验危急值速查', ['laboratory', 'internal', 'emergency']],
    ['solvent', '药物溶媒速查', ['pharmacy', 'internal', 'nursing']],
    ['countdown', '危急值倒计时', ['emergency', 'internal', 'nursing']],
    ['ibw', '理想体重计算', ['internal', 'pharmacy']],
  ];

  it('begin with the listed tools, in their order, each at version 1.0.0', () => {
    expect(
      calculatorRegistry
        .slice(0, listed.length)
        .map(({ meta }) => [meta.id, meta.name, meta.department, meta.version]),
    ).toEqual(listed.map((row) => [...row, '1.0.0']));
  });
});
