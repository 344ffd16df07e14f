import { render, screen, waitFor, within } from '@testing-library/preact';
import userEvent from '@testing-library/user-event';
import { describe, expect, it, vi } from 'vitest';
import type { CreatinineResult } from './calculate';
import { CreatinineCalculator, type CreatinineCalculatorProps } from './CreatinineCalculator';
import { timedNotePattern } from '../../lib/timedNote.fixture';

const AGE_MESSAGE = '年龄需在18-120岁之间';
const WEIGHT_MESSAGE = '体重需在20-300kg之间';
const CREATININE_MESSAGE = '血肌酐需大于0';
const HEIGHT_MESSAGE = '身高需在100-250cm之间';
const HEIGHT_TOO_LOW = '身高过低，无法计算理想体重';

function setup(props: CreatinineCalculatorProps = {}) {
  const user = userEvent.setup();
  const view = render(<CreatinineCalculator {...props} />);
  const root = view.container.querySelector('.creatinine-calculator') as HTMLElement;
  const field = (name: string) => screen.getByRole('spinbutton', { name }) as HTMLInputElement;
  const height = () => screen.getByRole('spinbutton', { name: '身高(cm)', hidden: true });
  const enter = async (name: string, text: string) => {
    await user.clear(field(name));
    if (text) await user.type(field(name), text);
  };
  const fill = async (age: string, weight: string, creatinine: string) => {
    await enter('年龄(岁)', age);
    await enter(
      screen.queryByRole('spinbutton', { name: '体重(kg)' }) ? '体重(kg)' : '实际体重(参考)(kg)',
      weight,
    );
    await enter('血肌酐', creatinine);
  };
  const choose = (group: string, option: string) =>
    user.click(
      within(screen.getByRole('group', { name: group })).getByRole('button', { name: option }),
    );
  const active = (group: string) =>
    screen.getByRole('group', { name: group }).querySelector('.input-field__option--active')
      ?.textContent;
  /** Every message shown, each with the label of the field it stands under. */
  const messages = () =>
    [...root.querySelectorAll('.input-field__error')]
      .filter((message) => !message.closest('[hidden]'))
      .map((message) => [
        message.closest('.input-field')?.querySelector('input')?.getAttribute('aria-label'),
        message.textContent,
      ]);
  const result = () => root.querySelector('.creatinine-result');
  const value = () => result()?.querySelector('.result-display__value')?.firstChild?.textContent;
  const formula = () => result()?.querySelector('.creatinine-formula__text')?.textContent;
  return {
    ...view,
    user,
    root,
    field,
    height,
    enter,
    fill,
    choose,
    active,
    messages,
    result,
    value,
    formula,
  };
}

describe('CreatinineCalculator on opening', () => {
  it('shows the required fields in order, empty, with male, measured weight and mg/dL chosen', () => {
    const { root, active, height, messages, result } = setup();
    expect(
      [...root.querySelectorAll('.input-field:not([hidden] *) > .input-field__label')].map(
        (label) => label.textContent,
      ),
    ).toEqual(['年龄*(岁)', '性别*', '体重类型*', '体重*(kg)', '血肌酐*', '血肌酐单位*']);
    expect(
      screen
        .getAllByRole('spinbutton')
        .map((input) => [
          input.getAttribute('aria-label'),
          (input as HTMLInputElement).value,
          input.getAttribute('placeholder'),
          input.getAttribute('min'),
          input.getAttribute('max'),
          input.getAttribute('step'),
        ]),
    ).toEqual([
      ['年龄(岁)', '', '请输入年龄', '18', '120', '1'],
      ['体重(kg)', '', '请输入体重', '20', '300', '1'],
      ['血肌酐', '', '请输入血肌酐值', '0', null, '0.01'],
    ]);
    expect(height()).not.toBeVisible();
    expect([active('性别'), active('体重类型'), active('血肌酐单位')]).toEqual([
      '男性',
      '实际体重',
      'mg/dL',
    ]);
    expect(
      within(screen.getByRole('group', { name: '体重类型' }))
        .getAllByRole('button')
        .map((button) => button.textContent),
    ).toEqual(['实际体重', '理想体重(IBW)']);
    expect(messages()).toEqual([]);
    expect(result()).toBeNull();
  });
});

describe('CreatinineCalculator result', () => {
  it('shows the panel, the stage grid with G2 highlighted and the formula', async () => {
    const { fill, result } = setup();
    await fill('65', '70', '1.2');
    const panel = result()?.querySelector('.result-display');
    expect(panel).toHaveClass('result-display--low');
    expect([...(panel?.children ?? [])].map((part) => part.textContent)).toEqual([
      '肌酐清除率结果',
      '60.8mL/minG2: 肾功能轻度下降',
      '临床解读：肾功能轻度下降，需定期监测肾功能，评估肾毒性药物使用。',
      '参考来源：Cockcroft DW, Gault MH. Nephron. 1976',
    ]);
    expect(result()?.querySelector('.ckd-stages__title')).toHaveTextContent(/^CKD分期参考$/);
    const tiles = [...(result()?.querySelectorAll('.ckd-stage') ?? [])] as HTMLElement[];
    expect(tiles.map((tile) => tile.textContent)).toEqual([
      'G1≥90 mL/min肾功能正常或增高',
      'G2≥60 mL/min肾功能轻度下降',
      'G3a≥30 mL/min肾功能轻中度下降',
      'G4≥15 mL/min肾功能重度下降',
      'G5≥0 mL/min肾衰竭',
    ]);
    expect(tiles.map((tile) => tile.classList.contains('stage-active'))).toEqual([
      false,
      true,
      false,
      false,
      false,
    ]);
    expect(tiles.map((tile) => tile.style.borderLeftColor)).toEqual([
      'rgb(34, 197, 94)',
      'rgb(132, 204, 22)',
      'rgb(245, 158, 11)',
      'rgb(239, 68, 68)',
      'rgb(220, 38, 38)',
    ]);
    expect(result()?.querySelector('.creatinine-formula')?.textContent).toBe(
      '计算公式：Ccr = [(140-65) × 体重 70kg] / (72 × SCr 1.2mg/dL)',
    );
  });

  it.each([
    ['65', '70', '1.2', '60.8', 'low', 'G2'],
    ['65', '70', '1.6', '45.6', 'medium', 'G3a'],
    ['80', '50', '2', '20.8', 'high', 'G4'],
    ['90', '40', '3', '9.3', 'critical', 'G5'],
    ['18', '300', '0.01', '50833.3', 'low', 'G1'],
  ])(
    'age %s, %s kg, creatinine %s: %s mL/min, %s, %s',
    async (age, weight, creatinine, shown, level, stage) => {
      const { fill, result, value } = setup();
      await fill(age, weight, creatinine);
      expect(value()).toBe(shown);
      expect(result()?.querySelector('.result-display')).toHaveClass(`result-display--${level}`);
      expect(result()?.querySelector('.stage-active .ckd-stage__id')).toHaveTextContent(stage);
    },
  );

  it('reduces a woman’s clearance and says so in the formula, only while female is chosen', async () => {
    const { fill, choose, value, formula } = setup();
    await fill('65', '70', '1.2');
    await choose('性别', '女性');
    expect(value()).toBe('51.6');
    expect(formula()).toBe('Ccr = [(140-65) × 体重 70kg] / (72 × SCr 1.2mg/dL) × 0.85(女性)');
    await choose('性别', '男性');
    expect(value()).toBe('60.8');
    expect(formula()).not.toContain('0.85');
  });
});

describe('CreatinineCalculator creatinine unit', () => {
  it('reads the same number in the new unit, without converting the field', async () => {
    const { fill, choose, field, value, formula } = setup();
    await fill('65', '70', '80');
    expect(value()).toBe('0.9');
    await choose('血肌酐单位', 'μmol/L');
    expect(field('血肌酐').value).toBe('80');
    expect(value()).toBe('81');
    expect(formula()).toBe('Ccr = [(140-65) × 体重 70kg] / (72 × SCr 0.9mg/dL)');

    await choose('血肌酐单位', 'mg/dL');
    expect(field('血肌酐').value).toBe('80');
    expect(value()).toBe('0.9');
  });

  it('takes 1.2 μmol/L as 0.01 mg/dL', async () => {
    const { fill, choose, value, formula } = setup();
    await fill('65', '70', '1.2');
    await choose('血肌酐单位', 'μmol/L');
    expect(value()).toBe('7291.7');
    expect(formula()).toContain('SCr 0.01mg/dL');
  });

  // 0.3 μmol/L is above 0, but 0.00 mg/dL once rounded: the formula would divide by zero.
  it('refuses a creatinine that comes to 0.00 mg/dL, under its field, and takes it again in mg/dL', async () => {
    const { fill, choose, enter, messages, result, value } = setup();
    await choose('血肌酐单位', 'μmol/L');
    await fill('65', '70', '0.3');
    expect(messages()).toEqual([['血肌酐', CREATININE_MESSAGE]]);
    expect(result()).toBeNull();
    await enter('血肌酐', '0.44');
    expect(messages()).toEqual([['血肌酐', CREATININE_MESSAGE]]);
    expect(result()).toBeNull();

    await enter('血肌酐', '0.45');
    expect(messages()).toEqual([]);
    expect(value()).toBe('7291.7');

    await enter('血肌酐', '0.3');
    await choose('血肌酐单位', 'mg/dL');
    expect(messages()).toEqual([]);
    expect(value()).toBe('243.1');
  });
});

describe('CreatinineCalculator unit warning', () => {
  const WARNING = '数值超出常见范围，请确认单位';
  /** The warning, under the field or, where it offers the other unit, in the box above the result. */
  const warning = (root: HTMLElement) =>
    root.querySelector('.input-field--warning .input-field__warning, .creatinine-unit-check__text')
      ?.textContent;

  it.each([
    // unit, typed value, warned, clearance still shown
    ['mg/dL', '90', true, '0.8'],
    ['mg/dL', '20', false, '3.6'],
    ['mg/dL', '1.1', false, '66.3'],
    ['mg/dL', '0.1', true, '729.2'],
    ['μmol/L', '90', false, '71.5'],
    ['μmol/L', '0.9', true, '7291.7'],
    ['μmol/L', '1800', false, '3.6'],
    ['μmol/L', '2000', true, '3.2'],
  ])('%s %s: warned %s, the clearance %s still shown', async (unit, text, warned, shown) => {
    const { root, fill, choose, value } = setup();
    await choose('血肌酐单位', unit);
    await fill('65', '70', text);
    expect(warning(root)).toBe(warned ? WARNING : undefined);
    expect(value()).toBe(shown);
  });

  it('follows the unit: 90 is a usual μmol/L but no usual mg/dL', async () => {
    const { root, fill, choose } = setup();
    await fill('65', '70', '90');
    expect(warning(root)).toBe(WARNING);
    await choose('血肌酐单位', 'μmol/L');
    expect(warning(root)).toBeUndefined();
  });
});

describe('CreatinineCalculator offer of μmol/L', () => {
  const box = (root: HTMLElement) => root.querySelector('.creatinine-unit-check');
  const switchUnit = () => screen.queryByRole('button', { name: '按μmol/L计算' });

  // Before: what the form showed for 98 typed under mg/dL; after: what it shows now.
  it.each<[string, (root: HTMLElement) => unknown, unknown, unknown]>([
    [
      'the warning under the field',
      (root) => root.querySelector('.input-field__warning')?.textContent,
      '数值超出常见范围，请确认单位',
      undefined,
    ],
    [
      'the warning above the result',
      (root) => box(root)?.querySelector('.creatinine-unit-check__text')?.textContent,
      undefined,
      '数值超出常见范围，请确认单位',
    ],
    ['the unit switch', () => switchUnit()?.textContent, undefined, '按μmol/L计算'],
    [
      'what follows the box',
      (root) => box(root)?.nextElementSibling?.className,
      undefined,
      'creatinine-result',
    ],
  ])('%s', async (_case, read, _before, after) => {
    const { root, fill } = setup();
    await fill('65', '70', '98');
    expect(read(root)).toBe(after);
  });

  it('keeps the result and the field’s amber look, and describes the field by the box', async () => {
    const { root, fill, field, value } = setup();
    await fill('65', '70', '98');
    expect(value()).toBe('0.7');
    expect(field('血肌酐').closest('.input-field')).toHaveClass('input-field--warning');
    expect(field('血肌酐')).toHaveAccessibleDescription('数值超出常见范围，请确认单位');
    expect(box(root)).toHaveTextContent(/^数值超出常见范围，请确认单位按μmol\/L计算$/);
  });

  it('switches the unit and keeps the number: 98 μmol/L is read', async () => {
    const { root, user, fill, field, active, value, formula } = setup();
    await fill('65', '70', '98');
    await user.click(switchUnit()!);
    expect(active('血肌酐单位')).toBe('μmol/L');
    expect(field('血肌酐').value).toBe('98');
    expect(value()).toBe('65.7');
    expect(formula()).toBe('Ccr = [(140-65) × 体重 70kg] / (72 × SCr 1.11mg/dL)');
    expect(box(root)).toBeNull();
    expect(field('血肌酐')).toHaveFocus();
  });

  it.each([
    // unit, typed value: a warning that offers no other unit stays under the field
    ['mg/dL', '0.1'],
    ['μmol/L', '0.9'],
  ])('offers no switch for %s %s', async (unit, text) => {
    const { root, choose, fill } = setup();
    await choose('血肌酐单位', unit);
    await fill('65', '70', text);
    expect(root.querySelector('.input-field__warning')).not.toBeNull();
    expect(box(root)).toBeNull();
    expect(switchUnit()).toBeNull();
  });

  it('shows the box before the other fields are filled', async () => {
    const { root, enter, result } = setup();
    await enter('血肌酐', '98');
    expect(result()).toBeNull();
    expect(switchUnit()).not.toBeNull();
    expect(box(root)?.nextElementSibling).toBeNull();
  });
});

describe('CreatinineCalculator validation', () => {
  it.each([
    ['age 17', '17', '70', '1.2', [['年龄(岁)', AGE_MESSAGE]]],
    ['age 121', '121', '70', '1.2', [['年龄(岁)', AGE_MESSAGE]]],
    ['weight 19.9', '65', '19.9', '1.2', [['体重(kg)', WEIGHT_MESSAGE]]],
    ['weight 300.1', '65', '300.1', '1.2', [['体重(kg)', WEIGHT_MESSAGE]]],
    ['creatinine 0', '65', '70', '0', [['血肌酐', CREATININE_MESSAGE]]],
    ['creatinine below 0', '65', '70', '-1', [['血肌酐', CREATININE_MESSAGE]]],
    [
      'two at once',
      '130',
      '10',
      '1.2',
      [
        ['年龄(岁)', AGE_MESSAGE],
        ['体重(kg)', WEIGHT_MESSAGE],
      ],
    ],
  ])(
    '%s: the message under its field, a red field and no result',
    async (_case, age, weight, creatinine, shown) => {
      const { root, fill, messages, result } = setup();
      await fill(age, weight, creatinine);
      expect(messages()).toEqual(shown);
      expect(root.querySelectorAll('.input-field--error')).toHaveLength(shown.length);
      expect(result()).toBeNull();
    },
  );

  it.each([
    ['18', '20', '28.2'],
    ['120', '300', '69.4'],
  ])('accepts the edges: age %s, weight %s', async (age, weight, shown) => {
    const { fill, messages, value } = setup();
    await fill(age, weight, '1.2');
    expect(messages()).toEqual([]);
    expect(value()).toBe(shown);
  });

  it('shows nothing for a field cleared again, and no result', async () => {
    const { fill, enter, messages, result } = setup();
    await fill('17', '70', '1.2');
    expect(messages()).toEqual([['年龄(岁)', AGE_MESSAGE]]);
    await enter('年龄(岁)', '');
    expect(messages()).toEqual([]);
    expect(result()).toBeNull();
  });
});

describe('CreatinineCalculator ideal weight', () => {
  it('asks for the height, keeps the measured weight required, and uses the ideal weight', async () => {
    const { fill, choose, enter, field, height, value, formula, result, messages } = setup();
    await fill('65', '70', '1.2');
    await choose('体重类型', '理想体重(IBW)');
    expect(height()).toBeVisible();
    expect(height()).toHaveAttribute('placeholder', '用于计算理想体重');
    expect(height()).toHaveAttribute('min', '100');
    expect(height()).toHaveAttribute('max', '250');
    expect(
      height().closest('.input-field')?.querySelector('.input-field__label'),
    ).toHaveTextContent(/^身高\*\(cm\)$/);
    const weight = field('实际体重(参考)(kg)');
    expect(weight).toHaveAttribute('placeholder', '用于参考，实际使用IBW');
    expect(weight.value).toBe('70');
    expect(result()).toBeNull();

    await enter('身高(cm)', '170');
    expect(value()).toBe('57.2');
    expect(formula()).toBe('Ccr = [(140-65) × IBW 65.9kg] / (72 × SCr 1.2mg/dL)');

    await enter('实际体重(参考)(kg)', '');
    expect(result()).toBeNull();
    await enter('实际体重(参考)(kg)', '19');
    expect(messages()).toEqual([['实际体重(参考)(kg)', WEIGHT_MESSAGE]]);
    expect(result()).toBeNull();
  });

  it('checks the height only in ideal mode, and keeps its text while it is hidden', async () => {
    const { fill, choose, enter, height, messages, value } = setup();
    await fill('65', '70', '1.2');
    await choose('体重类型', '理想体重(IBW)');
    await enter('身高(cm)', '99');
    expect(messages()).toEqual([['身高(cm)', HEIGHT_MESSAGE]]);
    expect(value()).toBeUndefined();

    await choose('体重类型', '实际体重');
    expect(height()).not.toBeVisible();
    expect(messages()).toEqual([]);
    expect(value()).toBe('60.8');

    await choose('体重类型', '理想体重(IBW)');
    expect((height() as HTMLInputElement).value).toBe('99');
    expect(messages()).toEqual([['身高(cm)', HEIGHT_MESSAGE]]);
  });

  it('keeps a height typed as "170.0" as typed across a switch', async () => {
    const { choose, enter, height } = setup();
    await choose('体重类型', '理想体重(IBW)');
    await enter('身高(cm)', '170.0');
    await choose('体重类型', '实际体重');
    await choose('体重类型', '理想体重(IBW)');
    expect((height() as HTMLInputElement).value).toBe('170.0');
  });

  // A woman's ideal weight reaches 0 kg at 102.2 cm; from there down the
  // clearance would be 0 or negative and staged G5.
  it.each([
    ['100', 'female', [['身高(cm)', HEIGHT_TOO_LOW]], undefined],
    ['102.2', 'female', [['身高(cm)', HEIGHT_TOO_LOW]], undefined],
    ['102.3', 'female', [], '0.1'],
    ['100', 'male', [], '2.3'],
  ])('height %s cm, %s', async (text, gender, shown, clearance) => {
    const { fill, choose, enter, messages, value } = setup();
    await fill('65', '70', '1.2');
    await choose('体重类型', '理想体重(IBW)');
    if (gender === 'female') await choose('性别', '女性');
    await enter('身高(cm)', text);
    expect(messages()).toEqual(shown);
    expect(value()).toBe(clearance);
  });

  it('drops the too-low message when the sex changes to one with a positive ideal weight', async () => {
    const { fill, choose, enter, messages, value } = setup();
    await fill('65', '70', '1.2');
    await choose('体重类型', '理想体重(IBW)');
    await choose('性别', '女性');
    await enter('身高(cm)', '101');
    expect(messages()).toEqual([['身高(cm)', HEIGHT_TOO_LOW]]);
    await choose('性别', '男性');
    expect(messages()).toEqual([]);
    expect(value()).toBe('3');
  });
});

describe('CreatinineCalculator initial input and result callback', () => {
  it('starts from the given values and choices and reports each new result', async () => {
    const onResult = vi.fn<(result: CreatinineResult) => void>();
    const { choose, field, height, active, value } = setup({
      initialInput: {
        age: 65.0,
        weight: 70,
        gender: 'female',
        serumCreatinine: 80,
        serumCreatinineUnit: 'μmol/L',
        weightType: 'ideal',
        height: 160,
      },
      onResult,
    });
    expect(field('年龄(岁)').value).toBe('65');
    expect((height() as HTMLInputElement).value).toBe('160');
    expect([active('性别'), active('体重类型'), active('血肌酐单位')]).toEqual([
      '女性',
      '理想体重(IBW)',
      'μmol/L',
    ]);
    expect(value()).toBe('51.6');
    await choose('性别', '男性');
    await waitFor(() => expect(onResult).toHaveBeenCalledTimes(2));
    expect(onResult.mock.calls.map(([r]) => `${r.ccr} ${r.categoryKey}`)).toEqual([
      '51.6 G3a',
      '65.9 G2',
    ]);
    expect(onResult.mock.calls[0][0].category).toBe('G3a: 肾功能轻中度下降');
  });

  it('reports nothing while a value is missing', () => {
    const onResult = vi.fn();
    setup({ initialInput: { age: 65, weight: 70 }, onResult });
    expect(onResult).not.toHaveBeenCalled();
  });
});

describe('CreatinineCalculator chart note', () => {
  it('copies the clearance, stage and the numbers used', async () => {
    const { user, fill, choose } = setup();
    await fill('65', '70', '80');
    await choose('血肌酐单位', 'μmol/L');
    await user.click(screen.getByRole('button', { name: '复制结果' }));
    expect(await navigator.clipboard.readText()).toMatch(
      timedNotePattern(
        '肌酐清除率 81 mL/min（G2: 肾功能轻度下降）：男性，65岁，体重70 kg，血肌酐80 μmol/L（0.9 mg/dL）（Cockcroft-Gault）',
      ),
    );
  });
});

describe('CreatinineCalculator own style block', () => {
  it('is in the form only while it is shown', () => {
    const { root, unmount } = setup();
    expect(root.querySelector(':scope > style')?.textContent).toContain('.creatinine-calculator');
    unmount();
    expect(document.querySelectorAll('style')).toHaveLength(0);
  });
});
