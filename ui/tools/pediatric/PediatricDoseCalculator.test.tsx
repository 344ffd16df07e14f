import { render, screen, waitFor, within } from '@testing-library/preact';
import userEvent from '@testing-library/user-event';
import { describe, expect, it, vi } from 'vitest';
import {
  PediatricDoseCalculator,
  type PediatricDoseCalculatorProps,
} from './PediatricDoseCalculator';
import { timedNotePattern } from '../../lib/timedNote.fixture';

type Field = 'weight' | 'height' | 'dose';
type Texts = Partial<Record<Field, string>>;

const BY_WEIGHT = '按体重 (mg/kg)';
const BY_SURFACE = '按体表面积 (mg/㎡)';

function setup(props: PediatricDoseCalculatorProps = {}) {
  const user = userEvent.setup();
  const view = render(<PediatricDoseCalculator {...props} />);
  const root = view.container.querySelector('.pediatric-calculator') as HTMLElement;
  const field = (name: Field) => root.querySelector(`#pediatric-${name}`) as HTMLInputElement;
  const caption = (name: Field) =>
    root.querySelector(`label[for="pediatric-${name}"]`)?.textContent;
  const enter = async (texts: Texts) => {
    for (const [name, text] of Object.entries(texts) as [Field, string][]) {
      await user.clear(field(name));
      if (text) await user.type(field(name), text);
    }
  };
  const methods = screen.getByRole('group', { name: '剂量计算方法' });
  const frequencies = screen.getByRole('group', { name: '每日次数' });
  const chooseMethod = (name: string) => user.click(within(methods).getByRole('button', { name }));
  const chooseFrequency = (count: number) =>
    user.click(within(frequencies).getByRole('button', { name: `每日${count}次` }));
  const active = (group: HTMLElement) =>
    [...group.querySelectorAll('.active')].map((button) => button.textContent);
  const strip = () => root.querySelector('.bsa-info');
  const result = () => root.querySelector('.result-section');
  /** The single and daily dose, then the daily dose per kg and per m², as shown. */
  const shown = () => {
    const section = result();
    if (!section) return null;
    return [
      ...[...section.querySelectorAll('.result-value')].map((value) => value.textContent),
      ...[...section.querySelectorAll('.result-item-sm')].map((item) => item.textContent),
    ];
  };
  return {
    ...view,
    user,
    root,
    field,
    caption,
    enter,
    methods,
    frequencies,
    chooseMethod,
    chooseFrequency,
    active,
    strip,
    result,
    shown,
  };
}

describe('PediatricDoseCalculator on opening', () => {
  it('offers the weight method and 每日2次, three empty fields, and neither strip nor result', () => {
    const { root, field, caption, methods, frequencies, active, strip, result } = setup();
    expect([...methods.querySelectorAll('button')].map((button) => button.className)).toEqual([
      'method-btn active',
      'method-btn',
    ]);
    expect(active(methods)).toEqual([BY_WEIGHT]);
    expect(methods).toHaveClass('method-selector');
    expect(
      within(methods)
        .getAllByRole('button')
        .map((button) => button.textContent),
    ).toEqual([BY_WEIGHT, BY_SURFACE]);
    expect(frequencies).toHaveClass('frequency-options');
    expect(
      within(frequencies)
        .getAllByRole('button')
        .map((button) => [button.textContent, button.className]),
    ).toEqual([
      ['每日1次', 'freq-btn'],
      ['每日2次', 'freq-btn active'],
      ['每日3次', 'freq-btn'],
      ['每日4次', 'freq-btn'],
    ]);
    expect(frequencies.closest('.input-group')?.textContent).toMatch(/^每日次数/);

    expect(
      (['weight', 'height', 'dose'] as const).map((name) => [
        caption(name),
        field(name).type,
        field(name).value,
        field(name).placeholder,
        field(name).step,
      ]),
    ).toEqual([
      ['体重 (kg)', 'number', '', '精确到0.1kg', '0.1'],
      ['身高 (cm)', 'number', '', '身高cm', '1'],
      ['每日剂量 (mg/kg/日)', 'number', '', '输入剂量', '0.1'],
    ]);
    expect(field('weight').closest('.input-row')).toBe(field('height').closest('.input-row'));
    expect(field('dose').closest('.input-row')).toBeNull();
    expect(root.querySelectorAll('.input-section .input-group')).toHaveLength(4);
    expect(strip()).toBeNull();
    expect(result()).toBeNull();
  });
});

describe('PediatricDoseCalculator body surface strip', () => {
  it.each([
    ['110', '20', '0.78'],
    // Exactly 1 m² keeps both decimals.
    ['100', '36', '1.00'],
    // Exactly 1.045 m², whose binary value toFixed alone would show as 1.04.
    ['100', '39.3129', '1.05'],
    ['50', '3.5', '0.22'],
  ])('%s cm and %s kg without a dose: %s m², and no result', async (height, weight, area) => {
    const { enter, strip, result } = setup();
    await enter({ weight, height });
    expect(strip()?.textContent).toBe(`体表面积(BSA): ${area} m²√(身高×体重÷3600)`);
    expect(strip()?.querySelector('.bsa-formula')).toHaveTextContent(/^√\(身高×体重÷3600\)$/);
    expect(result()).toBeNull();
  });

  it('stays beside the result once a dose is entered, and goes when the height is cleared', async () => {
    const { enter, strip, result } = setup();
    await enter({ weight: '20', height: '110', dose: '10' });
    expect(strip()).toHaveTextContent('体表面积(BSA): 0.78 m²');
    expect(result()).not.toBeNull();
    await enter({ height: '' });
    expect(strip()).toBeNull();
    expect(result()).toBeNull();
  });
});

describe('PediatricDoseCalculator result', () => {
  it('shows both doses, the daily dose in both units and the reference', async () => {
    const { enter, result } = setup();
    await enter({ weight: '20', height: '110', dose: '10' });
    const section = result()!;
    expect(
      [...section.querySelectorAll('.result-main > .result-item')].map((item) => [
        item.querySelector('.result-label')?.textContent,
        item.querySelector('.result-value')?.textContent,
      ]),
    ).toEqual([
      ['单次剂量', '100 mg'],
      ['日总剂量', '200 mg'],
    ]);
    expect(
      [...section.querySelectorAll('.result-secondary > .result-item-sm')].map((item) => [
        item.querySelector('.result-item-sm__label')?.textContent,
        item.querySelector('.result-item-sm__value')?.textContent,
      ]),
    ).toEqual([
      ['mg/kg/日', '10'],
      ['mg/㎡/日', '255.84'],
    ]);
    expect(section.querySelector('.result-reference')).toHaveTextContent(
      /^参考：《中国国家处方集（儿童版）》$/,
    );
  });

  it.each([
    [
      { weight: '3.5', height: '50', dose: '5' },
      4,
      ['4.38 mg', '17.5 mg', 'mg/kg/日5', 'mg/㎡/日79.37'],
    ],
    [
      { weight: '10', height: '100', dose: '2.295' },
      2,
      ['11.48 mg', '22.95 mg', 'mg/kg/日2.3', 'mg/㎡/日43.54'],
    ],
  ])('%j %d times a day rounds halves up: %j', async (texts, count, expected) => {
    const { enter, chooseFrequency, shown } = setup();
    await enter(texts);
    await chooseFrequency(count);
    expect(shown()).toEqual(expected);
  });

  it('re-reads the same dose number in the other unit when the method changes', async () => {
    const { enter, field, caption, chooseMethod, methods, active, shown } = setup();
    await enter({ weight: '20', height: '110', dose: '300' });
    expect(shown()).toEqual(['3000 mg', '6000 mg', 'mg/kg/日300', 'mg/㎡/日7675.23']);

    await chooseMethod(BY_SURFACE);
    expect(active(methods)).toEqual([BY_SURFACE]);
    expect(caption('dose')).toBe('每日剂量 (mg/㎡/日)');
    expect(field('dose').value).toBe('300');
    expect([field('weight').value, field('height').value]).toEqual(['20', '110']);
    expect(shown()).toEqual(['117.26 mg', '234.52 mg', 'mg/kg/日11.73', 'mg/㎡/日300']);

    await chooseMethod(BY_WEIGHT);
    expect(caption('dose')).toBe('每日剂量 (mg/kg/日)');
    expect(shown()).toEqual(['3000 mg', '6000 mg', 'mg/kg/日300', 'mg/㎡/日7675.23']);
  });

  it('changes only the single dose with the number of doses a day', async () => {
    const { enter, chooseFrequency, frequencies, active, shown } = setup();
    await enter({ weight: '20', height: '110', dose: '300' });
    await chooseFrequency(3);
    expect(active(frequencies)).toEqual(['每日3次']);
    expect(shown()).toEqual(['2000 mg', '6000 mg', 'mg/kg/日300', 'mg/㎡/日7675.23']);
    await chooseFrequency(1);
    expect(shown()).toEqual(['6000 mg', '6000 mg', 'mg/kg/日300', 'mg/㎡/日7675.23']);
  });
});

describe('PediatricDoseCalculator input that gives no result', () => {
  // None of these shows a message or a red field: the result (and, without a
  // usable weight and height, the strip) simply stays away.
  it.each<[string, Texts, boolean]>([
    ['no height under the weight method', { weight: '20', dose: '10' }, false],
    ['no weight', { height: '110', dose: '10' }, false],
    ['no dose', { weight: '20', height: '110' }, true],
    ['a dose of 0', { weight: '20', height: '110', dose: '0' }, true],
    ['a negative dose', { weight: '20', height: '110', dose: '-5' }, true],
    ['a weight of 0', { weight: '0', height: '110', dose: '10' }, false],
    ['a negative height', { weight: '20', height: '-110', dose: '10' }, false],
    // Each alone is a number, but their product overflows: no infinite area.
    ['an overflowing body size', { weight: '1e200', height: '1e200', dose: '10' }, false],
    // The area is finite, but the daily dose overflows.
    ['an overflowing daily dose', { weight: '1e300', height: '1', dose: '1e10' }, true],
  ])('%s', async (_case, texts, stripShown) => {
    const { root, enter, strip, result } = setup();
    await enter(texts);
    expect(result()).toBeNull();
    expect(strip() !== null).toBe(stripShown);
    expect(root.querySelector('.error-text, .error')).toBeNull();
    expect(root.textContent).not.toMatch(/NaN|Infinity/);
  });

  it('needs the height under the surface-area method too, and gives the result once it comes', async () => {
    const { enter, chooseMethod, result, shown } = setup();
    await chooseMethod(BY_SURFACE);
    await enter({ weight: '20', dose: '300' });
    expect(result()).toBeNull();
    await enter({ height: '110' });
    expect(shown()).toEqual(['117.26 mg', '234.52 mg', 'mg/kg/日11.73', 'mg/㎡/日300']);
  });
});

describe('PediatricDoseCalculator initial input and result callback', () => {
  it('starts from the given values and reports each new result', async () => {
    const onResult = vi.fn();
    const { enter, field, methods, frequencies, active, shown } = setup({
      initialInput: { weight: 20, height: 110, dose: 300, frequency: 3, method: 'bsa' },
      onResult,
    });
    expect([field('weight').value, field('height').value, field('dose').value]).toEqual([
      '20',
      '110',
      '300',
    ]);
    expect([active(methods), active(frequencies)]).toEqual([[BY_SURFACE], ['每日3次']]);
    expect(shown()).toEqual(['78.17 mg', '234.52 mg', 'mg/kg/日11.73', 'mg/㎡/日300']);
    await waitFor(() => expect(onResult).toHaveBeenCalledTimes(1));
    expect(onResult).toHaveBeenLastCalledWith({
      bsa: 0.78,
      dailyDose: 234.52,
      singleDose: 78.17,
      dosePerKg: 11.73,
      dosePerM2: 300,
      reference: '《中国国家处方集（儿童版）》',
    });

    // Clearing the dose reports nothing; each complete input as it is typed reports again.
    await enter({ dose: '' });
    expect(onResult).toHaveBeenCalledTimes(1);
    await enter({ dose: '150' });
    await waitFor(() =>
      expect(onResult.mock.lastCall?.[0]).toMatchObject({ dailyDose: 117.26, singleDose: 39.09 }),
    );
  });

  it('keeps the defaults for what the initial input leaves out', () => {
    const { field, methods, frequencies, active, strip } = setup({ initialInput: { weight: 20 } });
    expect([field('weight').value, field('height').value, field('dose').value]).toEqual([
      '20',
      '',
      '',
    ]);
    expect([active(methods), active(frequencies)]).toEqual([[BY_WEIGHT], ['每日2次']]);
    expect(strip()).toBeNull();
  });
});

describe('PediatricDoseCalculator chart note', () => {
  it('copies the doses with the body size and both units they came from', async () => {
    const { user, enter, chooseMethod } = setup();
    await chooseMethod(BY_SURFACE);
    await enter({ weight: '20', height: '110', dose: '300' });
    await user.click(screen.getByRole('button', { name: '复制结果' }));
    expect(await navigator.clipboard.readText()).toMatch(
      timedNotePattern(
        '儿童用药换算 单次117.26 mg，每日2次（日总234.52 mg）：按体表面积300 mg/m²/日，体重20 kg，身高110 cm，体表面积0.78 m²，折合11.73 mg/kg/日',
      ),
    );
  });
});
