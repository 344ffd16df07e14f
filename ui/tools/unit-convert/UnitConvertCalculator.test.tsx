import { render, screen, waitFor, within } from '@testing-library/preact';
import userEvent from '@testing-library/user-event';
import { describe, expect, it, vi } from 'vitest';
import { UnitConvertCalculator, type UnitConvertCalculatorProps } from './UnitConvertCalculator';
import { timedNotePattern } from '../../lib/timedNote.fixture';

const TABS = ['血糖', '肌酐', '血尿素氮', '胆固醇', '体温', '血气', '血pH'];

function setup(props: UnitConvertCalculatorProps = {}) {
  const user = userEvent.setup();
  const view = render(<UnitConvertCalculator {...props} />);
  const root = view.container.querySelector('.unit-convert-calculator') as HTMLElement;
  const value = () => screen.getByRole('spinbutton', { name: '数值' }) as HTMLInputElement;
  const fromMenu = () => screen.getByRole('combobox', { name: '原单位' }) as HTMLSelectElement;
  const toMenu = () => screen.getByRole('combobox', { name: '目标单位' }) as HTMLSelectElement;
  const shownLabel = (menu: HTMLSelectElement) => menu.selectedOptions[0]?.textContent;
  /** The value text, the two menus as shown, and the result box. */
  const shown = () => [
    value().value,
    shownLabel(fromMenu()),
    shownLabel(toMenu()),
    root.querySelector('.result-display')?.textContent,
  ];
  const enter = async (text: string) => {
    await user.clear(value());
    if (text) await user.type(value(), text);
  };
  const tab = (name: string) => user.click(screen.getByRole('button', { name }));
  const swap = () => user.click(screen.getByRole('button', { name: '交换单位' }));
  return { ...view, user, root, value, fromMenu, toMenu, shown, enter, tab, swap };
}

describe('UnitConvertCalculator on opening', () => {
  it('shows blood glucose, mmol/L to mg/dL, an empty value and no result', () => {
    const { root, shown } = setup();
    expect(root.querySelector(':scope > style')?.textContent).toContain('.unit-convert-calculator');
    expect(screen.getAllByRole('button', { pressed: true }).map((b) => b.textContent)).toEqual([
      '血糖',
    ]);
    expect(screen.getByRole('button', { name: '血糖' })).toHaveClass('tab', 'active');
    expect(shown()).toEqual(['', 'mmol/L', 'mg/dL', '—']);
    expect(screen.getByRole('spinbutton', { name: '数值' })).toHaveAttribute(
      'placeholder',
      '请输入数值',
    );
    expect(screen.getByRole('button', { name: '交换单位' })).toHaveAttribute('title', '交换单位');
    expect(screen.getByRole('button', { name: '交换单位' })).toHaveTextContent('⇄');
    expect(screen.getByRole('button', { name: '显示换算表' })).toBeInTheDocument();
    expect(root.querySelector('.conversion-table')).toBeNull();
    expect(screen.queryByRole('button', { name: '复制结果' })).toBeNull();
  });

  it('offers the seven categories as tabs, in order', () => {
    const { root } = setup();
    expect([...root.querySelectorAll('.category-tabs .tab')].map((t) => t.textContent)).toEqual(
      TABS,
    );
  });

  it('starts on a given category and value', () => {
    const { shown } = setup({ initialInput: { category: 'temperature', value: 37 } });
    expect(shown()).toEqual(['37', '℃', '℉', '98.6']);
  });
});

describe('UnitConvertCalculator converting', () => {
  it('converts on every keystroke and back after a swap, keeping the value', async () => {
    const { enter, swap, shown } = setup();
    await enter('5.5');
    expect(shown()).toEqual(['5.5', 'mmol/L', 'mg/dL', '99.1']);
    await swap();
    expect(shown()).toEqual(['5.5', 'mg/dL', 'mmol/L', '0.31']);
    await enter('100');
    expect(shown()).toEqual(['100', 'mg/dL', 'mmol/L', '5.55']);
  });

  it.each<[string, string, string, string]>([
    ['肌酐', '100', 'μmol/L → mg/dL', '1.13'],
    ['血尿素氮', '5', 'mmol/L → mg/dL', '14'],
    ['胆固醇', '5.2', 'mmol/L → mg/dL', '201.08'],
    ['体温', '-40', '℃ → ℉', '-40'],
    ['血气', '40', 'mmHg → kPa', '5.32'],
    ['血pH', '7.35', 'pH → pH', '7.35'],
  ])('%s %s (%s) shows %s', async (name, text, units, result) => {
    const { tab, enter, shown } = setup();
    await tab(name);
    await enter(text);
    const [, from, to, box] = shown();
    expect([`${from} → ${to}`, box]).toEqual([units, result]);
  });

  it('converts zero and negative values', async () => {
    const { enter, shown } = setup();
    await enter('-5');
    expect(shown()[3]).toBe('-90.09');
    await enter('0');
    expect(shown()[3]).toBe('0');
  });

  it('shows "—" and no copy button while the value is empty or unreadable', async () => {
    const { enter, value, user, shown } = setup();
    await enter('7.5');
    expect(shown()[3]).toBe('135.14');
    await enter('');
    expect(shown()[3]).toBe('—');
    // A number field reports text it cannot read as "".
    await user.type(value(), '-');
    expect(shown()[3]).toBe('—');
    expect(screen.queryByRole('button', { name: '复制结果' })).toBeNull();
  });
});

describe('UnitConvertCalculator tabs', () => {
  it('empties the value and restores the default units, on the chosen tab too', async () => {
    const { tab, enter, swap, shown } = setup();
    await enter('5.5');
    await swap();
    await tab('血糖');
    expect(shown()).toEqual(['', 'mmol/L', 'mg/dL', '—']);

    await tab('体温');
    await enter('100');
    await swap();
    expect(shown()).toEqual(['100', '℉', '℃', '37.8']);
    await tab('体温');
    expect(shown()).toEqual(['', '℃', '℉', '—']);
    expect(screen.getByRole('button', { name: '体温' })).toHaveClass('active');
    expect(screen.getByRole('button', { name: '血糖' })).not.toHaveClass('active');
  });

  it('lists only the category’s units, temperature codes shown as ℃ and ℉', async () => {
    const { tab, fromMenu, toMenu } = setup();
    await tab('体温');
    for (const menu of [fromMenu(), toMenu()]) {
      expect([...menu.options].map((o) => [o.value, o.textContent])).toEqual([
        ['C', '℃'],
        ['F', '℉'],
      ]);
    }
    await tab('血pH');
    expect([...fromMenu().options].map((o) => o.textContent)).toEqual(['pH']);
  });
});

describe('UnitConvertCalculator unit menus', () => {
  it('moves the other side off a unit it already shows', async () => {
    const { user, enter, fromMenu, toMenu, shown } = setup();
    await enter('100');
    await user.selectOptions(fromMenu(), 'mg/dL');
    expect(shown()).toEqual(['100', 'mg/dL', 'mmol/L', '5.55']);
    await user.selectOptions(toMenu(), 'mg/dL');
    expect(shown()).toEqual(['100', 'mmol/L', 'mg/dL', '1801.8']);
  });

  it('changes nothing in blood pH, where both sides are pH', async () => {
    const { tab, enter, swap, shown } = setup();
    await tab('血pH');
    await enter('7.46');
    await swap();
    expect(shown()).toEqual(['7.46', 'pH', 'pH', '7.46']);
  });
});

describe('UnitConvertCalculator reference table', () => {
  it('shows and hides the six rows, blood gas before temperature', async () => {
    const { user, root } = setup();
    await user.click(screen.getByRole('button', { name: '显示换算表' }));
    const table = root.querySelector('.conversion-table') as HTMLTableElement;
    expect(
      within(table)
        .getAllByRole('columnheader')
        .map((th) => th.textContent),
    ).toEqual(['类别', '从', '到', '换算公式']);
    const rows = [...table.tBodies[0].rows].map((row) =>
      [...row.cells].map((cell) => cell.textContent),
    );
    expect(rows).toEqual([
      ['血糖', 'mmol/L', 'mg/dL', '×18.018'],
      ['肌酐', 'μmol/L', 'mg/dL', '÷88.42'],
      ['血尿素氮', 'mmol/L', 'mg/dL', '×2.8'],
      ['胆固醇', 'mmol/L', 'mg/dL', '×38.67'],
      ['血气', 'mmHg', 'kPa', '×0.133'],
      ['体温', '℃', '℉', '×1.8+32'],
    ]);
    expect(table.querySelectorAll('td.td-category')).toHaveLength(6);

    await user.click(screen.getByRole('button', { name: '隐藏换算表' }));
    expect(root.querySelector('.conversion-table')).toBeNull();
    expect(screen.getByRole('button', { name: '显示换算表' })).toBeInTheDocument();
  });
});

describe('UnitConvertCalculator reports', () => {
  it('reports each new result, with the worked formula', async () => {
    const onResult = vi.fn();
    const { enter, swap } = setup({ onResult });
    expect(onResult).not.toHaveBeenCalled();
    await enter('7.5');
    await waitFor(() =>
      expect(onResult).toHaveBeenLastCalledWith({
        inputValue: 7.5,
        inputUnit: 'mmol/L',
        outputValue: 135.14,
        outputUnit: 'mg/dL',
        formula: '7.5 mmol/L × 18.018 = 135.14 mg/dL',
        category: 'blood_glucose',
      }),
    );
    await swap();
    await waitFor(() =>
      expect(onResult).toHaveBeenLastCalledWith(
        expect.objectContaining({ outputValue: 0.42, formula: '7.5 mg/dL ÷ 18.018 = 0.42 mmol/L' }),
      ),
    );
  });

  it('rates blood pH at the edges of the normal range', async () => {
    const onResult = vi.fn();
    const { enter } = setup({ initialInput: { category: 'blood_ph' }, onResult });
    for (const [text, evaluation] of [
      ['7.35', '正常'],
      ['7.34', '酸中毒'],
      ['7.45', '正常'],
      ['7.46', '碱中毒'],
    ]) {
      await enter(text);
      await waitFor(() =>
        expect(onResult).toHaveBeenLastCalledWith(
          expect.objectContaining({ outputValue: Number(text), evaluation }),
        ),
      );
    }
  });

  it('copies the conversion as one line for the record', async () => {
    const { user, enter } = setup();
    await enter('7.5');
    await user.click(screen.getByRole('button', { name: '复制结果' }));
    expect(await navigator.clipboard.readText()).toMatch(
      timedNotePattern('单位换算 血糖 7.5 mmol/L = 135.14 mg/dL'),
    );
  });
});
