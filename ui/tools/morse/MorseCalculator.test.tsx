import { render, screen, waitFor, within } from '@testing-library/preact';
import userEvent from '@testing-library/user-event';
import { describe, expect, it, vi } from 'vitest';
import type { MorseResult } from './calculate';
import { MorseCalculator, type MorseCalculatorProps } from './MorseCalculator';
import { timedNotePattern } from '../../lib/timedNote.fixture';

const FALL = '1. 跌倒史（近3个月）(+25)';
const DIAGNOSES = '2. 诊断数量（≥2个医学诊断）(+15)';
const IV = '4. 静脉输液/留置管路 (+20)';
const ROWS = {
  '3. 辅助行走工具': ['不需要/卧床 (+0)', '拐杖/助行器 (+15)', '扶靠家具 (+30)'],
  '5. 步态': ['正常/轮椅 (+0)', '虚弱 (+10)', '损伤 (+20)'],
  '6. 精神状态': ['正确评估 (+0)', '高估/忘记限制 (+15)'],
};
type Row = keyof typeof ROWS;
const REFERENCE_LINE = '参考：Morse Fall Scale (Morse et al., 1989)';

/** Each level as the result card shows it; moderate is painted with the mild pair. */
const LEVELS = {
  low: {
    pill: 'score-result__level severity-normal',
    riskText: '低风险',
    advice: '标准预防措施',
  },
  moderate: {
    pill: 'score-result__level severity-mild',
    riskText: '中风险',
    advice: '高危预防措施',
  },
  high: {
    pill: 'score-result__level severity-severe',
    riskText: '高风险',
    advice: '高危预防措施+特殊干预',
  },
};
const shown = (score: number, level: keyof typeof LEVELS) => ({
  score: String(score),
  ...LEVELS[level],
});

function setup(props: MorseCalculatorProps = {}) {
  const user = userEvent.setup();
  const view = render(<MorseCalculator {...props} />);
  const root = view.container.querySelector('.morse-calculator') as HTMLElement;
  const box = (label: string) => screen.getByRole('checkbox', { name: label });
  const row = (caption: Row) => screen.getByRole('group', { name: caption });
  const button = (caption: Row, label: string) =>
    within(row(caption)).getByRole('button', { name: label });
  const active = (caption: Row) =>
    [...row(caption).querySelectorAll('.option-btn.active')].map((b) => b.textContent);
  const card = () => root.querySelector('.score-result');
  const read = () => ({
    score: card()?.querySelector('.score-result__score')?.textContent,
    pill: card()?.querySelector('.score-result__level')?.className,
    riskText: card()?.querySelector('.score-result__level')?.textContent,
    advice: card()?.querySelector('.score-result__advice-text')?.textContent,
  });
  return { ...view, user, root, box, row, button, active, card, read };
}

describe('MorseCalculator on opening', () => {
  it('shows the six items in numbered cards, in order', () => {
    const { root } = setup();
    const cards = [...root.querySelectorAll(':scope > .morse-item')];
    expect(cards.map((card) => card.textContent)).toEqual([
      FALL,
      DIAGNOSES,
      `3. 辅助行走工具${ROWS['3. 辅助行走工具'].join('')}`,
      IV,
      `5. 步态${ROWS['5. 步态'].join('')}`,
      `6. 精神状态${ROWS['6. 精神状态'].join('')}`,
    ]);
  });

  it('starts with nothing ticked, the first button of each row active, and a low result', () => {
    const { box, active, card, read } = setup();
    for (const label of [FALL, DIAGNOSES, IV]) expect(box(label)).not.toBeChecked();
    for (const [caption, labels] of Object.entries(ROWS) as [Row, string[]][]) {
      expect(active(caption)).toEqual([labels[0]]);
    }
    expect(read()).toEqual(shown(0, 'low'));
    expect(card()?.querySelector('.score-result__line')?.textContent).toBe('0分');
    expect(card()?.querySelector('.score-result__advice-caption')?.textContent).toBe('预防措施');
    expect(card()?.querySelector('.score-result__reference')?.textContent).toBe(REFERENCE_LINE);
  });
});

describe('MorseCalculator scoring what the user marks', () => {
  it.each<[string, string[], [Row, string][], ReturnType<typeof shown>]>([
    ['intravenous therapy alone is still low', [IV], [], shown(20, 'low')],
    ['a fall history alone is moderate, painted mild', [FALL], [], shown(25, 'moderate')],
    [
      'a fall, two diagnoses and a weak gait are still moderate',
      [FALL, DIAGNOSES],
      [['5. 步态', '虚弱 (+10)']],
      shown(50, 'moderate'),
    ],
    [
      'a fall and support on furniture are high',
      [FALL],
      [['3. 辅助行走工具', '扶靠家具 (+30)']],
      shown(55, 'high'),
    ],
    [
      'every item at its highest reaches 125',
      [FALL, DIAGNOSES, IV],
      [
        ['3. 辅助行走工具', '扶靠家具 (+30)'],
        ['5. 步态', '损伤 (+20)'],
        ['6. 精神状态', '高估/忘记限制 (+15)'],
      ],
      shown(125, 'high'),
    ],
  ])('%s', async (_case, ticks, choices, expected) => {
    const { user, box, button, read } = setup();
    for (const label of ticks) await user.click(box(label));
    for (const [caption, label] of choices) await user.click(button(caption, label));
    expect(read()).toEqual(expected);
  });

  it('ticks a box once for a click on its text, and unticks it on the next', async () => {
    const { user, box, read } = setup();
    await user.click(screen.getByText(FALL));
    expect(box(FALL)).toBeChecked();
    expect(read().score).toBe('25');
    await user.click(screen.getByText(FALL));
    expect(box(FALL)).not.toBeChecked();
    expect(read().score).toBe('0');
  });

  it('keeps one button active per row and takes the points of a switched choice away at once', async () => {
    const { user, button, active, read } = setup();
    const caption = '3. 辅助行走工具';
    await user.click(button(caption, '扶靠家具 (+30)'));
    expect(active(caption)).toEqual(['扶靠家具 (+30)']);
    expect(button(caption, '扶靠家具 (+30)')).toHaveAttribute('aria-pressed', 'true');
    expect(read().score).toBe('30');
    await user.click(button(caption, '拐杖/助行器 (+15)'));
    expect(active(caption)).toEqual(['拐杖/助行器 (+15)']);
    expect(read().score).toBe('15');
    await user.click(button(caption, '不需要/卧床 (+0)'));
    expect(active(caption)).toEqual(['不需要/卧床 (+0)']);
    expect(read()).toEqual(shown(0, 'low'));
  });
});

describe('MorseCalculator initial input and result callback', () => {
  it('takes the given answers, keeps the defaults for the rest, and reports each new result', async () => {
    const onResult = vi.fn<(result: MorseResult) => void>();
    const { user, box, active, button, read } = setup({
      initialInput: { fallHistory: true, gait: 'impaired' },
      onResult,
    });
    expect(box(FALL)).toBeChecked();
    expect(box(IV)).not.toBeChecked();
    expect(active('5. 步态')).toEqual(['损伤 (+20)']);
    expect(active('3. 辅助行走工具')).toEqual(['不需要/卧床 (+0)']);
    expect(read().score).toBe('45');
    await waitFor(() => expect(onResult).toHaveBeenCalledTimes(1));
    expect(onResult).toHaveBeenLastCalledWith({
      score: 45,
      riskLevel: 'moderate',
      riskText: '中风险',
      recommendation: '高危预防措施',
      reference: 'Morse Fall Scale (Morse et al., 1989)',
    });

    await user.click(button('6. 精神状态', '高估/忘记限制 (+15)'));
    await waitFor(() => expect(onResult).toHaveBeenCalledTimes(2));
    expect(onResult.mock.lastCall?.[0]).toMatchObject({ score: 60, riskLevel: 'high' });
  });
});

describe('MorseCalculator chart note', () => {
  it('copies the score, level and each item that scored', async () => {
    const { user, box, button } = setup();
    await user.click(box(IV));
    await user.click(button('5. 步态', '虚弱 (+10)'));
    await user.click(screen.getByRole('button', { name: '复制结果' }));
    expect(await screen.findByRole('button', { name: '已复制' })).toBeInTheDocument();
    expect(await navigator.clipboard.readText()).toMatch(
      timedNotePattern('Morse跌倒评估 30分（中风险）：静脉输液/留置管路 (+20)、步态虚弱 (+10)'),
    );
  });
});

describe('MorseCalculator own style block', () => {
  it('is in the form only while it is shown', () => {
    const { root, unmount } = setup();
    expect(root.querySelector(':scope > style')?.textContent).toContain('.morse-calculator');
    unmount();
    expect(document.querySelectorAll('style')).toHaveLength(0);
  });
});
