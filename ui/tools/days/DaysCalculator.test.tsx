import { render, screen, waitFor, within } from '@testing-library/preact';
import userEvent from '@testing-library/user-event';
import { describe, expect, it, vi } from 'vitest';
import { DaysCalculator, type DaysCalculatorProps } from './DaysCalculator';
import { timedNotePattern } from '../../lib/timedNote.fixture';

function setup(props: DaysCalculatorProps = {}) {
  const user = userEvent.setup();
  const view = render(<DaysCalculator {...props} />);
  const admission = screen.getByLabelText('入院日期') as HTMLInputElement;
  const discharge = screen.getByLabelText('出院日期') as HTMLInputElement;
  const rules = screen.getByRole('group', { name: '计算方式' });
  const enter = async (field: HTMLInputElement, date: string) => {
    await user.clear(field);
    if (date) await user.type(field, date);
  };
  const choose = (rule: string) => user.click(within(rules).getByRole('button', { name: rule }));
  const chosen = () => rules.querySelector('.option-btn.active')?.textContent;
  const result = () => view.container.querySelector('.result-section');
  const count = () => result()?.querySelector('.result-value .value')?.textContent;
  return { ...view, user, admission, discharge, rules, enter, choose, chosen, result, count };
}

describe('DaysCalculator on opening', () => {
  it('shows two empty date pickers and the three rules with 纯住院天数 chosen, and no result', () => {
    const { container, admission, discharge, rules, chosen, result } = setup();
    expect(container.firstElementChild).toHaveClass('days-calculator');
    const panels = container.querySelectorAll('.input-section > .input-group');
    expect([...panels].map((panel) => panel.firstElementChild?.textContent)).toEqual([
      '入院日期',
      '出院日期',
      '计算方式',
    ]);
    for (const field of [admission, discharge]) {
      expect(field).toHaveAttribute('type', 'date');
      expect(field).toHaveValue('');
    }
    expect(rules).toHaveClass('option-buttons');
    expect(
      within(rules)
        .getAllByRole('button')
        .map((button) => button.textContent),
    ).toEqual(['包含首尾日', '不含首尾日', '纯住院天数']);
    expect(chosen()).toBe('纯住院天数');
    expect(result()).toBeNull();
  });
});

describe('DaysCalculator result', () => {
  it('shows the count, unit, rule, note and reference once both dates are picked', async () => {
    const { admission, discharge, enter, result, count } = setup();
    await enter(admission, '2024-01-01');
    expect(result()).toBeNull();
    await enter(discharge, '2024-01-05');

    const section = result()!;
    expect(count()).toBe('4');
    const value = section.querySelector('.result-main > .result-value')!;
    expect([...value.children].map((child) => [child.className, child.textContent])).toEqual([
      ['value', '4'],
      ['unit', '天'],
    ]);
    expect(section.querySelector('.result-main > .result-type')).toHaveTextContent(/^纯住院天数$/);
    expect(section.querySelector('.result-note')?.textContent).toBe(
      '医保报销通常使用"纯住院天数"计算',
    );
    expect(section.querySelector('.result-reference')?.textContent).toBe(
      '参考：《医疗机构管理条例》及医保相关规定',
    );
  });

  it('recounts when another rule is chosen', async () => {
    const { admission, discharge, enter, choose, chosen, count, result } = setup();
    await enter(admission, '2024-01-01');
    await enter(discharge, '2024-01-05');
    const counts: [string, string | null | undefined, string | null | undefined][] = [];
    for (const rule of ['包含首尾日', '不含首尾日', '纯住院天数']) {
      await choose(rule);
      expect(chosen()).toBe(rule);
      counts.push([rule, count(), result()?.querySelector('.result-type')?.textContent]);
    }
    expect(counts).toEqual([
      ['包含首尾日', '5', '包含首尾日'],
      ['不含首尾日', '3', '不含首尾日'],
      ['纯住院天数', '4', '纯住院天数'],
    ]);
  });

  it.each([
    ['a discharge before the admission counts 0', '2024-01-05', '2024-01-02', '包含首尾日', '0'],
    ['the same day excluded counts 0, not −1', '2024-01-01', '2024-01-01', '不含首尾日', '0'],
    ['the same day included counts 1', '2024-01-01', '2024-01-01', '包含首尾日', '1'],
    ['a leap day is counted', '2024-02-28', '2024-03-01', '纯住院天数', '2'],
  ])('%s', async (_case, admissionDate, dischargeDate, rule, shown) => {
    const { admission, discharge, enter, choose, count } = setup();
    await choose(rule);
    await enter(admission, admissionDate);
    await enter(discharge, dischargeDate);
    expect(count()).toBe(shown);
  });

  it('clearing either date removes the result, with no message', async () => {
    const { container, admission, discharge, enter, result } = setup({
      initialInput: { admissionDate: '2024-01-01', dischargeDate: '2024-01-05' },
    });
    expect(result()).not.toBeNull();
    await enter(discharge, '');
    expect(result()).toBeNull();
    await enter(discharge, '2024-01-09');
    await enter(admission, '');
    expect(result()).toBeNull();
    expect(container.querySelector('.error-text')).toBeNull();
  });
});

describe('DaysCalculator initial input and result callback', () => {
  it('starts from the given dates and rule and reports each new result', async () => {
    const onResult = vi.fn();
    const { discharge, enter, choose, chosen, count } = setup({
      initialInput: {
        admissionDate: '2024-01-01',
        dischargeDate: '2024-01-05',
        calculationType: 'include_both',
      },
      onResult,
    });
    expect(chosen()).toBe('包含首尾日');
    expect(count()).toBe('5');
    await waitFor(() => expect(onResult).toHaveBeenCalledTimes(1));

    await enter(discharge, '2024-01-10');
    await choose('纯住院天数');
    await waitFor(() => expect(onResult).toHaveBeenCalledTimes(3));
    expect(onResult.mock.calls.map(([r]) => `${r.totalDays} ${r.calculationType}`)).toEqual([
      '5 包含首尾日',
      '10 包含首尾日',
      '9 纯住院天数',
    ]);
    expect(onResult).toHaveBeenLastCalledWith({
      totalDays: 9,
      calculationType: '纯住院天数',
      reference: '《医疗机构管理条例》及医保相关规定',
    });
  });

  it('shows and reports nothing for a date text that names no day', async () => {
    const onResult = vi.fn();
    const { result } = setup({
      initialInput: { admissionDate: '2023-02-29', dischargeDate: '2023-03-05' },
      onResult,
    });
    expect(result()).toBeNull();
    await new Promise((resolve) => setTimeout(resolve, 0));
    expect(onResult).not.toHaveBeenCalled();
  });
});

describe('DaysCalculator chart note', () => {
  it('copies the count, the rule and both dates', async () => {
    const { user, admission, discharge, enter, choose } = setup();
    await enter(admission, '2023-12-30');
    await enter(discharge, '2024-01-02');
    await choose('不含首尾日');
    await user.click(screen.getByRole('button', { name: '复制结果' }));
    expect(await navigator.clipboard.readText()).toMatch(
      timedNotePattern('住院天数 2天（不含首尾日）：2023-12-30入院，2024-01-02出院'),
    );
  });
});
