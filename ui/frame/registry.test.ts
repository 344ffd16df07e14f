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
  it('match the catalogue, in its order', async () => {
    const { catalogue } = await import('./catalogue.fixture');
    const position = (id: string) => catalogue.findIndex((entry) => entry.meta.id === id);
    const positions = calculatorRegistry.map((entry) => position(entry.meta.id));
    expect(positions).not.toContain(-1);
    expect([...positions].sort((a, b) => a - b)).toEqual(positions);
    for (const { meta } of calculatorRegistry) {
      const expected = catalogue[position(meta.id)].meta;
      expect([meta.name, meta.department, meta.description, meta.version]).toEqual([
        expected.name,
        expected.department,
        expected.description,
        expected.version,
      ]);
    }
  });
});
