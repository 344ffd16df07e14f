import { render, screen, waitFor, within } from '@testing-library/preact';
import userEvent from '@testing-library/user-event';
import { describe, expect, it, vi } from 'vitest';
import type { BradenInput, BradenResult } from './calculate';
import { BradenCalculator, type BradenCalculatorProps } from './BradenCalculator';
import { timedNotePattern } from '../../lib/timedNote.fixture';

type Key = keyof BradenInput;

const SUBSCALES: Record<Key, [string, string[]]> = {
  perception: [
    '1. 感知能力（对压力相关不适的反应能力）',
    ['完全受限', '非常受限', '轻度受限', '无受限'],
  ],
  moisture: [
    '2. 潮湿程度（皮肤暴露于潮湿环境的程度）',
    ['持续潮湿', '经常潮湿', '偶尔潮湿', '很少潮湿'],
  ],
  activity: ['3. 活动能力（体力活动的程度）', ['卧床不起', '轮椅活动', '偶尔行走', '经常行走']],
  mobility: ['4. 移动能力（改变和控制体位的能力）', ['完全受限', '严重受限', '轻度受限', '不受限']],
  nutrition: ['5. 营养摄取（通常的摄食状况）', ['非常差', '可能不足', '适当', '良好']],
  friction: ['6. 摩擦力和剪切力', ['有问题', '有潜在问题', '无明显问题']],
};
const KEYS = Object.keys(SUBSCALES) as Key[];

/** Each level as the result card shows it, with the palette pair it is painted with. */
const LEVELS = {
  no_risk: { riskText: '无风险', advice: '基础护理', palette: 'normal' },
  low: { riskText: '低危', advice: '常规护理', palette: 'mild' },
  moderate: { riskText: '中危', advice: '定时翻身', palette: 'moderate' },
  high: { riskText: '高危', advice: '加强翻身与皮肤护理', palette: 'severe' },
  very_high: { riskText: '极高危', advice: '需立即采取预防措施', palette: 'critical' },
};
type Level = keyof typeof LEVELS;
const shown = (score: number, level: Level) => ({
  score: String(score),
  pill: `score-result__level severity-${LEVELS[level].palette}`,
  riskText: LEVELS[level].riskText,
  advice: LEVELS[level].advice,
});

function setup(props: BradenCalculatorProps = {}) {
  const user = userEvent.setup();
  const view = render(<BradenCalculator {...props} />);
  const root = view.container.querySelector('.braden-calculator') as HTMLElement;
  const row = (key: Key) => screen.getByRole('group', { name: SUBSCALES[key][0] });
  const button = (key: Key, points: number) =>
    within(row(key)).getByRole('button', { name: `${points}分` });
  const active = (key: Key) =>
    [...row(key).querySelectorAll('.option-btn.active')].map((b) => b.textContent);
  const choose = async (points: Partial<BradenInput>) => {
    for (const [key, value] of Object.entries(points) as [Key, number][]) {
      await user.click(button(key, value));
    }
  };
  const card = () => root.querySelector('.score-result');
  const read = () =>
    card() && {
      score: card()?.querySelector('.score-result__score')?.textContent,
      pill: card()?.querySelector('.score-result__level')?.className,
      riskText: card()?.querySelector('.score-result__level')?.textContent,
      advice: card()?.querySelector('.score-result__advice-text')?.textContent,
    };
  return { ...view, user, root, row, button, active, choose, card, read };
}

describe('BradenCalculator on opening', () => {
  it('shows the six sub-scales in order, each with its score buttons and the descriptors under them', () => {
    const { root, row } = setup();
    const cards = [...root.querySelectorAll(':scope > .braden-subscale')];
    expect(
      cards.map((card) => card.querySelector('.braden-subscale__caption')?.textContent),
    ).toEqual(KEYS.map((key) => SUBSCALES[key][0]));
    for (const [index, key] of KEYS.entries()) {
      const descriptors = SUBSCALES[key][1];
      expect(
        within(row(key))
          .getAllByRole('button')
          .map((b) => b.textContent),
      ).toEqual(descriptors.map((_text, at) => `${at + 1}分`));
      expect(
        [...cards[index].querySelectorAll('.braden-subscale__descriptors > *')].map(
          (descriptor) => descriptor.textContent,
        ),
      ).toEqual(descriptors);
    }
  });

  it('starts every sub-scale on its best choice, for 23 points and no risk', () => {
    const { active, card, read } = setup();
    expect(KEYS.map(active)).toEqual([['4分'], ['4分'], ['4分'], ['4分'], ['4分'], ['3分']]);
    expect(read()).toEqual(shown(23, 'no_risk'));
    expect(card()?.querySelector('.score-result__line')?.textContent).toBe('23/ 23');
    expect(card()?.querySelector('.score-result__advice-caption')?.textContent).toBe('护理措施');
    expect(card()?.querySelector('.score-result__reference')?.textContent).toBe(
      '参考：Braden压疮风险评估量表（修订版）',
    );
  });
});

describe('BradenCalculator scoring the chosen points', () => {
  it.each<[number, Partial<BradenInput>, Level]>([
    [19, { perception: 3, moisture: 3, activity: 3, mobility: 3 }, 'no_risk'],
    [18, { perception: 2, moisture: 3, activity: 3, mobility: 3 }, 'low'],
    [15, { perception: 1, moisture: 2, activity: 3, mobility: 3, nutrition: 3 }, 'low'],
    [14, { perception: 1, moisture: 2, activity: 2, mobility: 3, nutrition: 3 }, 'moderate'],
    [13, { perception: 1, moisture: 2, activity: 2, mobility: 2, nutrition: 3 }, 'moderate'],
    [12, { perception: 1, moisture: 2, activity: 2, mobility: 2, nutrition: 2 }, 'high'],
    [
      10,
      { perception: 1, moisture: 2, activity: 2, mobility: 1, nutrition: 2, friction: 2 },
      'high',
    ],
    [
      9,
      { perception: 1, moisture: 1, activity: 2, mobility: 1, nutrition: 2, friction: 2 },
      'very_high',
    ],
    [
      6,
      { perception: 1, moisture: 1, activity: 1, mobility: 1, nutrition: 1, friction: 1 },
      'very_high',
    ],
  ])('%d points: %j', async (score, points, level) => {
    const { choose, read } = setup();
    await choose(points);
    expect(read()).toEqual(shown(score, level));
  });

  it('offers no 4-point button for friction and shear; its 1 lowers the total by 2', async () => {
    const { row, choose, active, read } = setup();
    expect(within(row('friction')).queryByRole('button', { name: '4分' })).toBeNull();
    await choose({ friction: 1 });
    expect(active('friction')).toEqual(['1分']);
    expect(read()?.score).toBe('21');
  });

  it('keeps exactly one button active per sub-scale, the last one clicked', async () => {
    const { choose, active, button, read } = setup();
    await choose({ nutrition: 1 });
    await choose({ nutrition: 3 });
    expect(active('nutrition')).toEqual(['3分']);
    expect(button('nutrition', 3)).toHaveAttribute('aria-pressed', 'true');
    expect(button('nutrition', 1)).toHaveAttribute('aria-pressed', 'false');
    expect(KEYS.filter((key) => key !== 'nutrition').map(active)).toEqual([
      ['4分'],
      ['4分'],
      ['4分'],
      ['4分'],
      ['3分'],
    ]);
    expect(read()?.score).toBe('22');
  });
});

describe('BradenCalculator initial input and result callback', () => {
  it('takes the given points, keeps the best for the rest, and reports each new result', async () => {
    const onResult = vi.fn<(result: BradenResult) => void>();
    const { active, choose, read } = setup({
      initialInput: { moisture: 2, friction: 1 },
      onResult,
    });
    expect(active('moisture')).toEqual(['2分']);
    expect(active('friction')).toEqual(['1分']);
    expect(active('perception')).toEqual(['4分']);
    expect(read()).toEqual(shown(19, 'no_risk'));
    await waitFor(() => expect(onResult).toHaveBeenCalledTimes(1));
    expect(onResult).toHaveBeenLastCalledWith({
      score: 19,
      riskLevel: 'no_risk',
      riskText: '无风险',
      recommendation: '基础护理',
      reference: 'Braden压疮风险评估量表（修订版）',
    });

    await choose({ activity: 3 });
    await waitFor(() => expect(onResult).toHaveBeenCalledTimes(2));
    expect(onResult.mock.lastCall?.[0]).toMatchObject({ score: 18, riskLevel: 'low' });
  });

  // A friction of 4 would add up to 24 of 23 points and read as "no risk".
  it.each<[string, Partial<BradenInput>]>([
    ['friction and shear at 4', { friction: 4 }],
    ['a sub-scale at 0', { nutrition: 0 }],
    ['a fraction', { mobility: 2.5 }],
  ])('shows and reports no result for %s until a choice is made', async (_case, given) => {
    const onResult = vi.fn<(result: BradenResult) => void>();
    const { active, choose, card, read } = setup({ initialInput: given, onResult });
    const [key] = Object.keys(given) as Key[];
    expect(active(key)).toEqual([]);
    expect(card()).toBeNull();
    expect(screen.queryByRole('button', { name: '复制结果' })).toBeNull();

    await choose({ [key]: 2 });
    expect(read()?.score).toBe(String(23 - (key === 'friction' ? 1 : 2)));
    await waitFor(() => expect(onResult).toHaveBeenCalledTimes(1));
  });
});

describe('BradenCalculator chart note', () => {
  it('copies the score, level and every sub-scale’s points', async () => {
    const { user, choose } = setup();
    await choose({ perception: 3, moisture: 2, activity: 2, nutrition: 2, friction: 2 });
    await user.click(screen.getByRole('button', { name: '复制结果' }));
    expect(await screen.findByRole('button', { name: '已复制' })).toBeInTheDocument();
    expect(await navigator.clipboard.readText()).toMatch(
      timedNotePattern('Braden压疮评估 15分（低危）：感知3 潮湿2 活动2 移动4 营养2 摩擦/剪切2'),
    );
  });
});

describe('BradenCalculator own style block', () => {
  it('is in the form only while it is shown', () => {
    const { root, unmount } = setup();
    expect(root.querySelector(':scope > style')?.textContent).toContain('.braden-calculator');
    unmount();
    expect(document.querySelectorAll('style')).toHaveLength(0);
  });
});
