import { render, screen, waitFor, within } from '@testing-library/preact';
import userEvent from '@testing-library/user-event';
import { describe, expect, it, vi } from 'vitest';
import type { ChildPughResult } from './calculate';
import { ChildPughCalculator, type ChildPughCalculatorProps } from './ChildPughCalculator';
import { timedNotePattern } from '../../lib/timedNote.fixture';

const BILIRUBIN = '总胆红素 (μmol/L)';
const ALBUMIN = '白蛋白 (g/L)';
const PT = '凝血酶原时间延长 (秒)';

function setup(props: ChildPughCalculatorProps = {}) {
  const user = userEvent.setup();
  const view = render(<ChildPughCalculator {...props} />);
  const root = view.container.querySelector('.childpugh-calculator') as HTMLElement;
  const field = (name: string) => screen.getByRole('spinbutton', { name }) as HTMLInputElement;
  const row = (caption: string) => screen.getByRole('group', { name: caption });
  const active = (caption: string) =>
    [...row(caption).querySelectorAll('.option-btn.active')].map((button) => button.textContent);
  const enter = async (bilirubin: string, albumin: string, pt: string) => {
    for (const [name, text] of [
      [BILIRUBIN, bilirubin],
      [ALBUMIN, albumin],
      [PT, pt],
    ]) {
      await user.clear(field(name));
      if (text) await user.type(field(name), text);
    }
  };
  const result = () => root.querySelector('.score-result');
  const score = () => result()?.querySelector('.score-result__score')?.textContent;
  return { ...view, user, root, field, row, active, enter, result, score };
}

describe('ChildPughCalculator on opening', () => {
  it('shows three empty number cards and two finding rows on "无 (+1)", without a result', () => {
    const { root, field, row, active, result } = setup();
    expect(
      [...root.querySelectorAll('.input-group')].map(
        (card) => card.querySelector('label, .childpugh-caption')?.textContent,
      ),
    ).toEqual([BILIRUBIN, ALBUMIN, PT, '腹水', '肝性脑病']);
    expect(
      [BILIRUBIN, ALBUMIN, PT].map((name) => [
        field(name).value,
        field(name).getAttribute('placeholder'),
        field(name).getAttribute('step'),
      ]),
    ).toEqual([
      ['', '正常 <34.2, 34.2-51.3, >51.3', '0.1'],
      ['', '正常 >35, 28-35, <28', '0.1'],
      ['', '<4, 4-6, >6', '0.1'],
    ]);
    expect(
      within(row('腹水'))
        .getAllByRole('button')
        .map((button) => button.textContent),
    ).toEqual(['无 (+1)', '轻度 (+2)', '中重度 (+3)']);
    expect(
      within(row('肝性脑病'))
        .getAllByRole('button')
        .map((button) => button.textContent),
    ).toEqual(['无 (+1)', 'I-II级 (+2)', 'III-IV级 (+3)']);
    expect(active('腹水')).toEqual(['无 (+1)']);
    expect(active('肝性脑病')).toEqual(['无 (+1)']);
    expect(result()).toBeNull();
  });
});

describe('ChildPughCalculator result', () => {
  it('shows score, grade badge, mortality, liver state, advice and reference', async () => {
    const { enter, result } = setup();
    await enter('20', '40', '2');
    const card = result();
    expect(card?.querySelector('.score-result__score')).toHaveTextContent(/^5$/);
    expect(card?.querySelector('.score-result__caption')).toHaveTextContent(/^分 \(5-15\)$/);
    const badge = card?.querySelector('.score-result__level');
    expect(badge?.className).toBe('score-result__level result-grade grade-a severity-normal');
    expect(badge).toHaveTextContent(/^A级$/);
    expect(
      [...(card?.querySelectorAll('.score-result__fact') ?? [])].map((item) => item.textContent),
    ).toEqual(['手术死亡率约10%', '肝功能状态肝功能代偿良好']);
    expect(card?.querySelector('.score-result__advice')?.textContent).toBe(
      '临床建议可耐受各类手术',
    );
    expect(card?.querySelector('.score-result__reference')?.textContent).toBe(
      '参考：Child-Pugh Classification (Child & Turcotte 1964, Pugh et al. 1973)',
    );
  });

  it.each([
    ['34.2', '35.1', '4', '7', 'B级', 'grade-b severity-moderate'],
    ['51.3', '28', '6', '8', 'B级', 'grade-b severity-moderate'],
    ['51.4', '27.9', '6.1', '11', 'C级', 'grade-c severity-severe'],
  ])(
    'bilirubin %s, albumin %s, prolongation %s score %s: %s',
    async (bilirubin, albumin, pt, total, grade, classes) => {
      const { enter, result, score } = setup();
      await enter(bilirubin, albumin, pt);
      expect(score()).toBe(total);
      const badge = result()?.querySelector('.score-result__level');
      expect(badge).toHaveTextContent(grade);
      expect(badge?.className).toBe(`score-result__level result-grade ${classes}`);
    },
  );

  it('adds the chosen findings, keeping exactly one choice active per row', async () => {
    const { user, enter, row, active, score, result } = setup();
    await enter('20', '40', '2');
    await user.click(within(row('腹水')).getByRole('button', { name: '中重度 (+3)' }));
    expect(active('腹水')).toEqual(['中重度 (+3)']);
    expect(score()).toBe('7');
    await user.click(within(row('肝性脑病')).getByRole('button', { name: 'III-IV级 (+3)' }));
    expect(score()).toBe('9');
    await user.click(within(row('肝性脑病')).getByRole('button', { name: 'I-II级 (+2)' }));
    expect(active('肝性脑病')).toEqual(['I-II级 (+2)']);
    expect(active('腹水')).toEqual(['中重度 (+3)']);
    expect(score()).toBe('8');
    expect(result()?.querySelector('.score-result__level')).toHaveTextContent('B级');
  });
});

describe('ChildPughCalculator withholding', () => {
  it.each([
    ['bilirubin empty', '', '40', '2'],
    ['albumin empty', '20', '', '2'],
    ['prolongation empty', '20', '40', ''],
    ['negative bilirubin', '-1', '40', '2'],
    ['negative albumin', '20', '-0.1', '2'],
    ['negative prolongation', '20', '40', '-3'],
  ])('%s: no result and no message', async (_case, bilirubin, albumin, pt) => {
    const { root, enter, result } = setup();
    await enter(bilirubin, albumin, pt);
    expect(result()).toBeNull();
    expect(root.querySelector('.error-text')).toBeNull();
    expect(root.querySelector('input.error')).toBeNull();
  });

  it('accepts zero in every field (an albumin of 0 scores 3)', async () => {
    const { enter, score } = setup();
    await enter('0', '0', '0');
    expect(score()).toBe('7');
  });

  it('takes the result away when a field is cleared, and back when it is filled', async () => {
    const { user, enter, field, result, score } = setup();
    await enter('20', '40', '2');
    await user.clear(field(ALBUMIN));
    expect(result()).toBeNull();
    await user.type(field(ALBUMIN), '30');
    expect(score()).toBe('6');
  });
});

describe('ChildPughCalculator unit warnings', () => {
  it.each([
    // bilirubin, albumin, the fields warned, score still shown
    ['1.5', '40', [BILIRUBIN], '5'],
    ['20', '3.5', [ALBUMIN], '7'],
    ['1.5', '3.5', [BILIRUBIN, ALBUMIN], '7'],
    ['20', '40', [], '5'],
    ['3', '10', [], '7'],
    ['20', '65', [ALBUMIN], '5'],
  ])(
    'bilirubin %s μmol/L, albumin %s g/L: %j warned, score %s',
    async (bilirubin, albumin, warned, shown) => {
      const { root, enter, score } = setup();
      await enter(bilirubin, albumin, '2');
      expect(
        [...root.querySelectorAll('.warning-text')].map((warning) => [
          warning.parentElement?.querySelector('label')?.textContent,
          warning.textContent,
        ]),
      ).toEqual(warned.map((label) => [label, '数值超出常见范围，请确认单位']));
      expect(score()).toBe(shown);
    },
  );
});

describe('ChildPughCalculator prothrombin item', () => {
  // Before: what the form showed; after: what it shows now.
  it.each<[string, string | undefined, string]>([
    ['the hint', undefined, '填写较正常对照延长的秒数（患者PT − 对照PT），不是PT测定值本身'],
  ])('%s', (_case, _before, after) => {
    const { field } = setup();
    expect(field(PT)).toHaveAccessibleDescription(after);
    expect(field(PT).parentElement?.querySelector('.field-hint')).toHaveTextContent(after);
  });
});

describe('ChildPughCalculator initial input and result callback', () => {
  it('starts from the given values in shortest form and reports each new result', async () => {
    const onResult = vi.fn<(result: ChildPughResult) => void>();
    const { user, field, row, active, score } = setup({
      initialInput: { bilirubin: 40.0, albumin: 30, pt: 5, encephalopathy: 'mild' },
      onResult,
    });
    expect(field(BILIRUBIN).value).toBe('40');
    expect(active('腹水')).toEqual(['无 (+1)']);
    expect(active('肝性脑病')).toEqual(['I-II级 (+2)']);
    expect(score()).toBe('9');
    await user.click(within(row('腹水')).getByRole('button', { name: '轻度 (+2)' }));
    await waitFor(() => expect(onResult).toHaveBeenCalledTimes(2));
    expect(onResult.mock.calls.map(([r]) => `${r.score} ${r.grade}`)).toEqual(['9 B', '10 C']);
  });

  it('reports nothing while a value is missing', () => {
    const onResult = vi.fn();
    setup({ initialInput: { bilirubin: 20, albumin: 40 }, onResult });
    expect(onResult).not.toHaveBeenCalled();
  });
});

describe('ChildPughCalculator chart note', () => {
  it('copies grade, score and every item with its points', async () => {
    const { user, enter, row } = setup();
    await enter('45', '30', '3');
    await user.click(within(row('腹水')).getByRole('button', { name: '轻度 (+2)' }));
    await user.click(screen.getByRole('button', { name: '复制结果' }));
    expect(await navigator.clipboard.readText()).toMatch(
      timedNotePattern(
        'Child-Pugh分级 B级（8分）：总胆红素45 μmol/L 2分，白蛋白30 g/L 2分，凝血酶原时间延长3秒 1分，腹水轻度 2分，肝性脑病无 1分',
      ),
    );
  });
});

describe('ChildPughCalculator own style block', () => {
  it('is in the form only while it is shown', () => {
    const { root, unmount } = setup();
    expect(root.querySelector(':scope > style')?.textContent).toContain('.childpugh-calculator');
    unmount();
    expect(document.querySelectorAll('style')).toHaveLength(0);
  });
});
