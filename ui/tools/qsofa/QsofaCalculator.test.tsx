import { render, screen, waitFor } from '@testing-library/preact';
import userEvent from '@testing-library/user-event';
import { describe, expect, it, vi } from 'vitest';
import type { QsofaResult } from './calculate';
import { QsofaCalculator, type QsofaCalculatorProps } from './QsofaCalculator';
import { timedNotePattern } from '../../lib/timedNote.fixture';

const CAPTIONS = ['呼吸频率（次/分）', '意识状态（GCS评分）', '收缩压（mmHg）'];
const RR_NORMAL = '< 22 次/分';
const RR_MET = '≥ 22 次/分 (+1)';
const GCS_NORMAL = 'GCS = 15（清醒）';
const GCS_MET = 'GCS < 15（意识改变）(+1)';
const SBP_NORMAL = '> 100 mmHg';
const SBP_MET = '≤ 100 mmHg (+1)';
const RR_MESSAGE = '呼吸频率需在0-100次/分';
const SBP_MESSAGE = '收缩压需在0-300mmHg';

function setup(props: QsofaCalculatorProps = {}) {
  const user = userEvent.setup();
  const view = render(<QsofaCalculator {...props} />);
  const root = view.container.querySelector('.qsofa-calculator') as HTMLElement;
  const rate = screen.getByRole('spinbutton', { name: CAPTIONS[0] }) as HTMLInputElement;
  const pressure = screen.getByRole('spinbutton', { name: CAPTIONS[2] }) as HTMLInputElement;
  const radio = (name: string) => screen.getByRole('radio', { name }) as HTMLInputElement;
  const checked = () =>
    screen
      .getAllByRole('radio')
      .filter((button) => (button as HTMLInputElement).checked)
      .map((button) => button.parentElement?.textContent);
  const enter = async (field: HTMLInputElement, text: string) => {
    await user.clear(field);
    if (text) await user.type(field, text);
  };
  const result = () => root.querySelector('.score-result');
  const score = () => result()?.querySelector('.score-result__score')?.textContent;
  const messages = () => [...root.querySelectorAll('.error-text')].map((m) => m.textContent);
  return { ...view, user, root, rate, pressure, radio, checked, enter, result, score, messages };
}

describe('QsofaCalculator on opening', () => {
  it('shows three captioned cards on the normal defaults, with the low result', () => {
    const { root, rate, pressure, checked, result, messages } = setup();
    expect(
      [...root.querySelectorAll('.qsofa-criterion > .qsofa-criterion__caption')].map(
        (caption) => caption.textContent,
      ),
    ).toEqual(CAPTIONS);
    expect(rate.value).toBe('20');
    expect(pressure.value).toBe('120');
    expect(checked()).toEqual([RR_NORMAL, GCS_NORMAL, SBP_NORMAL]);
    expect(messages()).toEqual([]);

    const card = result();
    expect(card?.querySelector('.score-result__line')?.textContent).toBe('0/ 3');
    const pill = card?.querySelector('.score-result__level');
    expect(pill).toHaveTextContent(/^低风险$/);
    expect(pill).toHaveClass('severity-normal');
    expect(card?.querySelector('.score-result__fact')?.textContent).toBe('院内死亡率约3%');
    expect(card?.querySelector('.score-result__advice-caption')).toHaveTextContent(/^临床建议$/);
    expect(card?.querySelector('.score-result__advice-text')).toHaveTextContent(
      /^继续监测；qSOFA阴性不能排除脓毒症$/,
    );
    expect(card?.querySelector('.score-result__reference')?.textContent).toBe(
      '参考：Seymour et al., JAMA 2016 (Sepsis-3)',
    );
  });

  it('gives each sign a radio pair of its own, and consciousness no number field', () => {
    const { root, rate, pressure } = setup();
    const groups = screen.getAllByRole('radiogroup');
    expect(groups.map((group) => group.getAttribute('aria-labelledby'))).toEqual(
      [...root.querySelectorAll('.qsofa-criterion__caption')].map((caption) => caption.id),
    );
    expect(
      groups.map((group) => [...group.querySelectorAll('label')].map((l) => l.textContent)),
    ).toEqual([
      [RR_NORMAL, RR_MET],
      [GCS_NORMAL, GCS_MET],
      [SBP_NORMAL, SBP_MET],
    ]);
    expect(screen.getAllByRole('spinbutton')).toEqual([rate, pressure]);
    expect(rate).toHaveAttribute('placeholder', '输入呼吸频率');
    expect(pressure).toHaveAttribute('placeholder', '输入收缩压');
    // The caption above the choices is the fields' only label.
    expect(root.querySelector('.input-group label')).toBeNull();
  });
});

describe('QsofaCalculator band choices follow the typed number', () => {
  it.each<[string, 'rate' | 'pressure', string, string, string]>([
    ['22 breaths is fast', 'rate', '22', RR_MET, '1'],
    ['21.9 breaths is not', 'rate', '21.9', RR_NORMAL, '0'],
    ['systolic 100 is low', 'pressure', '100', SBP_MET, '1'],
    ['systolic 100.5 is not', 'pressure', '100.5', SBP_NORMAL, '0'],
    ['systolic 0 is low', 'pressure', '0', SBP_MET, '1'],
  ])('%s', async (_case, name, text, selected, expectedScore) => {
    const view = setup();
    await view.enter(view[name], text);
    expect(view.radio(selected)).toBeChecked();
    expect(view.checked()).toHaveLength(3);
    expect(view.score()).toBe(expectedScore);
  });

  it.each<[string, 'rate' | 'pressure', string, string, string]>([
    ['a rate above 100', 'rate', '101', RR_MET, RR_MESSAGE],
    ['a negative rate', 'rate', '-1', RR_NORMAL, RR_MESSAGE],
    ['a pressure above 300', 'pressure', '300.5', SBP_NORMAL, SBP_MESSAGE],
    ['a negative pressure', 'pressure', '-10', SBP_MET, SBP_MESSAGE],
  ])(
    'out of range, %s still selects its band, shows the message and withholds the result',
    async (_case, name, text, selected, message) => {
      const view = setup();
      await view.enter(view[name], text);
      expect(view.radio(selected)).toBeChecked();
      expect(view.messages()).toEqual([message]);
      expect(view[name]).toHaveClass('error');
      expect(view[name].nextElementSibling).toHaveTextContent(message);
      expect(view.result()).toBeNull();
    },
  );

  it.each<['rate' | 'pressure', string]>([
    ['rate', '100'],
    ['rate', '0'],
    ['pressure', '300'],
  ])('%s %s is the edge of its range: no message, a result', async (name, text) => {
    const view = setup();
    await view.enter(view[name], text);
    expect(view.messages()).toEqual([]);
    expect(view[name]).not.toHaveClass('error');
    expect(view.score()).toMatch(/^[0-3]$/);
  });

  it('clearing a field deselects both its choices and removes the result, without a message', async () => {
    const { enter, rate, radio, result, messages, pressure } = setup();
    await enter(rate, '');
    expect(radio(RR_NORMAL)).not.toBeChecked();
    expect(radio(RR_MET)).not.toBeChecked();
    expect(result()).toBeNull();
    expect(messages()).toEqual([]);

    await enter(pressure, '');
    expect(radio(SBP_NORMAL)).not.toBeChecked();
    expect(radio(SBP_MET)).not.toBeChecked();
    expect(messages()).toEqual([]);
  });

  it('a message goes when the text comes back in range', async () => {
    const { enter, rate, messages, score } = setup();
    await enter(rate, '150');
    expect(messages()).toEqual([RR_MESSAGE]);
    await enter(rate, '15');
    expect(messages()).toEqual([]);
    expect(rate).not.toHaveClass('error');
    expect(score()).toBe('0');
  });
});

describe('QsofaCalculator choosing a band', () => {
  it.each<[string, 'rate' | 'pressure', string, string, string]>([
    ['fast breathing writes 22', 'rate', '15', RR_MET, '22'],
    ['normal breathing writes 18', 'rate', '30', RR_NORMAL, '18'],
    ['normal pressure writes 120 over a typed 70', 'pressure', '70', SBP_NORMAL, '120'],
    ['low pressure writes 100', 'pressure', '180', SBP_MET, '100'],
    [
      'a band replaces an out-of-range text and brings the result back',
      'rate',
      '500',
      RR_NORMAL,
      '18',
    ],
  ])('%s', async (_case, name, typed, choice, written) => {
    const view = setup();
    await view.enter(view[name], typed);
    await view.user.click(view.radio(choice));
    expect(view[name].value).toBe(written);
    expect(view.radio(choice)).toBeChecked();
    expect(view.messages()).toEqual([]);
    expect(view.result()).not.toBeNull();
  });

  it('scores altered consciousness and low pressure as high risk, and fast breathing as 3', async () => {
    const { user, radio, score, result } = setup();
    await user.click(radio(GCS_MET));
    expect(score()).toBe('1');
    expect(result()?.querySelector('.score-result__level')).toHaveTextContent('低风险');

    await user.click(screen.getByText(SBP_MET));
    expect(score()).toBe('2');
    const pill = result()?.querySelector('.score-result__level');
    expect(pill).toHaveTextContent(/^高风险$/);
    expect(pill).toHaveClass('severity-severe');
    expect(pill).not.toHaveClass('severity-normal');
    expect(result()?.querySelector('.score-result__fact-value')).toHaveTextContent(/^10-20%$/);
    expect(result()?.querySelector('.score-result__advice-text')).toHaveTextContent(
      /^怀疑脓毒症，立即评估SOFA评分，考虑收入ICU$/,
    );

    await user.click(radio(RR_MET));
    expect(score()).toBe('3');

    await user.click(radio(GCS_NORMAL));
    expect(score()).toBe('2');
    expect(radio(GCS_NORMAL)).toBeChecked();
  });
});

describe('QsofaCalculator initial input and result callback', () => {
  it('writes given numbers in shortest form, keeps the other defaults and reports the result', () => {
    const onResult = vi.fn<(result: QsofaResult) => void>();
    const { rate, pressure, checked, score } = setup({
      initialInput: { respiratoryRate: 24.0, systolicBP: 95.5 },
      onResult,
    });
    expect(rate.value).toBe('24');
    expect(pressure.value).toBe('95.5');
    expect(checked()).toEqual([RR_MET, GCS_NORMAL, SBP_MET]);
    expect(score()).toBe('2');
    expect(onResult).toHaveBeenCalledTimes(1);
    expect(onResult).toHaveBeenLastCalledWith({
      score: 2,
      riskLevel: 'high',
      riskText: '高风险',
      mortalityRate: '10-20%',
      recommendation: '怀疑脓毒症，立即评估SOFA评分，考虑收入ICU',
      reference: 'Seymour et al., JAMA 2016 (Sepsis-3)',
    });
  });

  it('starts from a given GCS below 15 on the altered band', () => {
    const { checked, score } = setup({ initialInput: { consciousness: 13 } });
    expect(checked()).toEqual([RR_NORMAL, GCS_MET, SBP_NORMAL]);
    expect(score()).toBe('1');
  });

  it('reports each new result and nothing while there is none', async () => {
    const onResult = vi.fn<(result: QsofaResult) => void>();
    const { user, enter, rate, radio } = setup({ onResult });
    await user.click(radio(SBP_MET));
    await enter(rate, '');
    // Pasted in one go, so no in-range prefix ("2", "25") gives a result on the way.
    await user.click(rate);
    await user.paste('250');
    await user.click(radio(RR_NORMAL));
    await user.click(radio(RR_MET));
    // Effects run after the paint, so the last report may come a moment after the click.
    await waitFor(() => expect(onResult).toHaveBeenCalledTimes(4));
    expect(onResult.mock.calls.map(([r]) => `${r.score} ${r.riskLevel}`)).toEqual([
      '0 low',
      '1 low',
      '1 low',
      '2 high',
    ]);
  });
});

describe('QsofaCalculator chart note', () => {
  it('copies the score, class and the signs met', async () => {
    const { user, radio, enter, rate } = setup();
    await enter(rate, '28');
    await user.click(radio(GCS_MET));
    await user.click(screen.getByRole('button', { name: '复制结果' }));
    expect(await screen.findByRole('button', { name: '已复制' })).toBeInTheDocument();
    expect(await navigator.clipboard.readText()).toMatch(
      timedNotePattern('qSOFA评分 2分（高风险）：呼吸≥22次/分、意识改变'),
    );
  });
});

describe('QsofaCalculator own style block', () => {
  it('is in the form only while it is shown', () => {
    const { root, unmount } = setup();
    expect(root.querySelector(':scope > style')?.textContent).toContain('.qsofa-calculator');
    unmount();
    expect(document.querySelectorAll('style')).toHaveLength(0);
  });
});
