import { fireEvent, render, screen, waitFor, within } from '@testing-library/preact';
import userEvent from '@testing-library/user-event';
import { describe, expect, it, vi } from 'vitest';
import type { PainResult } from './calculate';
import { PainCalculator, type PainCalculatorProps } from './PainCalculator';
import { timedNotePattern } from '../../lib/timedNote.fixture';

type ScaleButton = 'NRS' | 'VAS' | 'VRS' | 'FLACC';

const FLACC_ROWS = ['Face 表情', 'Leg 腿部', 'Activity 活动', 'Cry 哭闹', 'Consolability 安慰'];
const VRS_BUTTONS = ['0级 — 无疼痛', '1级 — 轻度痛', '2级 — 中度痛', '3级 — 重度痛'];
const REFERENCE = '参考：疼痛评估量表 - NRS/VAS/VRS/FLACC';

function setup(props: PainCalculatorProps = {}) {
  const user = userEvent.setup();
  const view = render(<PainCalculator {...props} />);
  const root = view.container.querySelector('.pain-calculator') as HTMLElement;
  const card = () => root.querySelector('.score-result') as HTMLElement;
  const text = (selector: string) => card().querySelector(selector)?.textContent;
  /** Score, "/ 10" when shown, level and suggestion. */
  const shown = () => [
    text('.score-result__score'),
    text('.score-result__suffix'),
    text('.score-result__level'),
    text('.score-result__advice-text'),
  ];
  const caption = () => root.querySelector('.pain-card__caption')?.textContent;
  const choose = (scale: ScaleButton) => user.click(screen.getByRole('button', { name: scale }));
  const slider = () => screen.getByRole('slider') as HTMLInputElement;
  // A range input takes no typing; a user drags it, which reports its new value.
  const slide = (value: number) => fireEvent.input(slider(), { target: { value: String(value) } });
  const sliderShows = () => [
    slider().value,
    root.querySelector('.pain-rating__value')?.textContent,
  ];
  const vrs = (label: string) => screen.getByRole('button', { name: label });
  const flacc = (row: string, points: number) =>
    within(screen.getByRole('group', { name: row })).getByRole('button', { name: String(points) });
  const flaccChosen = () =>
    FLACC_ROWS.map(
      (row) =>
        within(screen.getByRole('group', { name: row })).getByRole('button', { pressed: true })
          .textContent,
    );
  return {
    ...view,
    user,
    root,
    card,
    shown,
    caption,
    choose,
    slider,
    slide,
    sliderShows,
    vrs,
    flacc,
    flaccChosen,
  };
}

describe('PainCalculator on opening', () => {
  it('shows NRS at 0: no pain, no unit after the score, its own style block', () => {
    const { root, shown, caption, sliderShows, card } = setup();
    expect(root.querySelector(':scope > style')?.textContent).toContain('.pain-calculator');
    expect(screen.getAllByRole('button', { pressed: true }).map((b) => b.textContent)).toEqual([
      'NRS',
    ]);
    expect(screen.getByRole('button', { name: 'NRS' })).toHaveClass('pain-scales__btn', 'active');
    expect(caption()).toBe('NRS数字疼痛评分');
    expect(sliderShows()).toEqual(['0', '0']);
    expect(shown()).toEqual(['0', undefined, '无痛', '无需止痛处理']);
    expect(card().querySelector('.score-result__reference')?.textContent).toBe(REFERENCE);
    expect([...root.querySelectorAll('.pain-rating__ends span')].map((e) => e.textContent)).toEqual(
      ['0 = 无痛', '10 = 最剧烈疼痛'],
    );
  });

  it('draws the level as plain text, with no palette class', () => {
    const { card } = setup();
    expect(card().querySelector('.score-result__level')?.className).toBe('score-result__level');
    expect(card().querySelector('[class*="severity-"]')).toBeNull();
  });
});

describe('PainCalculator rating shared by NRS and VAS', () => {
  it.each<[number, string[], string[]]>([
    [2, ['轻度痛', '非阿片类止痛药或观察'], ['无痛/轻微', '无需特殊处理']],
    [3, ['轻度痛', '非阿片类止痛药或观察'], ['轻度痛', '观察或非阿片类']],
    [4, ['中度痛', '弱阿片类止痛药'], ['轻度痛', '观察或非阿片类']],
    [6, ['中度痛', '弱阿片类止痛药'], ['中度痛', '弱阿片类止痛药']],
    [7, ['重度痛', '强阿片类止痛药'], ['重度痛', '强阿片类止痛药']],
  ])('a rating of %i set under NRS stays on the slider under VAS', async (rating, nrs, vas) => {
    const { slide, shown, choose, caption, sliderShows } = setup();
    slide(rating);
    expect(shown()).toEqual([String(rating), undefined, ...nrs]);
    await choose('VAS');
    expect(caption()).toBe('VAS视觉模拟评分');
    expect(sliderShows()).toEqual([String(rating), String(rating)]);
    expect(shown()).toEqual([String(rating), undefined, ...vas]);
  });

  it('a rating moved under VAS is the NRS rating too', async () => {
    const { slide, choose, sliderShows, shown } = setup();
    await choose('VAS');
    slide(9);
    await choose('NRS');
    expect(sliderShows()).toEqual(['9', '9']);
    expect(shown()[0]).toBe('9');
  });
});

describe('PainCalculator VRS', () => {
  it.each<[number, string, string]>([
    [0, '无痛', '无需处理'],
    [1, '轻度痛', '不影响活动的疼痛'],
    [2, '中度痛', '影响注意力，需止痛'],
    [3, '重度痛', '严重影响活动，需强效止痛'],
  ])('level %i is the score, without a unit', async (level, painLevel, advice) => {
    const { user, choose, vrs, shown, caption, root } = setup();
    await choose('VRS');
    expect(caption()).toBe('VRS言语描述疼痛评分');
    expect(screen.queryByRole('slider')).toBeNull();
    expect([...root.querySelectorAll('.pain-vrs__option')].map((b) => b.textContent)).toEqual(
      VRS_BUTTONS,
    );
    await user.click(vrs(VRS_BUTTONS[level]));
    expect(vrs(VRS_BUTTONS[level])).toHaveClass('pain-vrs__option', 'pain-vrs__option--active');
    expect(root.querySelectorAll('.pain-vrs__option--active')).toHaveLength(1);
    expect(shown()).toEqual([String(level), undefined, painLevel, advice]);
  });
});

describe('PainCalculator FLACC', () => {
  it('lists five rows of 0, 1 and 2, all at 0, out of 10', async () => {
    const { choose, caption, root, flaccChosen, shown } = setup();
    await choose('FLACC');
    expect(caption()).toBe('FLACC疼痛量表（适用于2个月~7岁儿童）');
    expect([...root.querySelectorAll('.pain-flacc__label')].map((l) => l.textContent)).toEqual(
      FLACC_ROWS,
    );
    for (const row of FLACC_ROWS) {
      const buttons = within(screen.getByRole('group', { name: row })).getAllByRole('button');
      expect(buttons.map((b) => b.textContent)).toEqual(['0', '1', '2']);
    }
    expect(flaccChosen()).toEqual(['0', '0', '0', '0', '0']);
    expect(shown()).toEqual(['0', '/ 10', '无痛', '舒适状态']);
  });

  it.each<[string, [string, number][], string, string, string]>([
    ['one item at 1', [['Cry 哭闹', 1]], '1', '轻度痛', '安抚、观察'],
    [
      'a sum of 3',
      [
        ['Face 表情', 2],
        ['Leg 腿部', 1],
      ],
      '3',
      '轻度痛',
      '安抚、观察',
    ],
    [
      'a sum of 4',
      [
        ['Face 表情', 2],
        ['Leg 腿部', 2],
      ],
      '4',
      '中度痛',
      '考虑止痛处理',
    ],
    ['every item at 2', FLACC_ROWS.map((row) => [row, 2]), '10', '重度痛', '立即止痛处理'],
  ])('%s', async (_case, choices, score, level, advice) => {
    const { user, choose, flacc, shown } = setup();
    await choose('FLACC');
    for (const [row, points] of choices) await user.click(flacc(row, points));
    expect(shown()).toEqual([score, '/ 10', level, advice]);
  });

  it('moves the choice within its own row only', async () => {
    const { user, choose, flacc, flaccChosen } = setup();
    await choose('FLACC');
    await user.click(flacc('Leg 腿部', 2));
    await user.click(flacc('Leg 腿部', 1));
    expect(flaccChosen()).toEqual(['0', '1', '0', '0', '0']);
    expect(flacc('Leg 腿部', 1)).toHaveClass('pain-flacc__option', 'pain-flacc__option--active');
    expect(flacc('Leg 腿部', 2)).not.toHaveClass('pain-flacc__option--active');
  });
});

describe('PainCalculator scale switch', () => {
  it('keeps every value entered on every scale, and scores only the one shown', async () => {
    const { user, choose, slide, vrs, flacc, shown, sliderShows, flaccChosen } = setup();
    slide(6);
    await choose('VRS');
    await user.click(vrs(VRS_BUTTONS[1]));
    await choose('FLACC');
    await user.click(flacc('Face 表情', 2));
    await user.click(flacc('Consolability 安慰', 1));
    expect(shown()).toEqual(['3', '/ 10', '轻度痛', '安抚、观察']);

    await choose('NRS');
    expect(sliderShows()).toEqual(['6', '6']);
    expect(shown()).toEqual(['6', undefined, '中度痛', '弱阿片类止痛药']);
    await choose('VRS');
    expect(vrs(VRS_BUTTONS[1])).toHaveClass('pain-vrs__option--active');
    expect(shown()).toEqual(['1', undefined, '轻度痛', '不影响活动的疼痛']);
    await choose('FLACC');
    expect(flaccChosen()).toEqual(['2', '0', '0', '0', '1']);
    expect(shown()[0]).toBe('3');
    await choose('VAS');
    expect(sliderShows()).toEqual(['6', '6']);
  });
});

describe('PainCalculator initial input and result callback', () => {
  it('opens on the given scale with the given values of every scale', async () => {
    const { choose, shown, flaccChosen, sliderShows, vrs } = setup({
      initialInput: { type: 'flacc', face: 1, cry: 2, score: 8, vrsLevel: 3 },
    });
    expect(flaccChosen()).toEqual(['1', '0', '0', '2', '0']);
    expect(shown()).toEqual(['3', '/ 10', '轻度痛', '安抚、观察']);
    await choose('NRS');
    expect(sliderShows()).toEqual(['8', '8']);
    await choose('VRS');
    expect(vrs(VRS_BUTTONS[3])).toHaveClass('pain-vrs__option--active');
  });

  it('keeps the defaults the start leaves out', () => {
    const { shown, caption } = setup({ initialInput: { vrsLevel: 2 } });
    expect(caption()).toBe('NRS数字疼痛评分');
    expect(shown()[0]).toBe('0');
  });

  it('reports the first result and each new one, of the scale shown', async () => {
    const onResult = vi.fn<(result: PainResult) => void>();
    const { choose, slide, user, vrs } = setup({ onResult });
    slide(4);
    await choose('VAS');
    await choose('VRS');
    await user.click(vrs(VRS_BUTTONS[2]));
    await waitFor(() =>
      expect(onResult.mock.calls.map(([r]) => `${r.score} ${r.painLevel}`)).toEqual([
        '0 无痛',
        '4 中度痛',
        '4 轻度痛',
        '0 无痛',
        '2 中度痛',
      ]),
    );
    expect(onResult).toHaveBeenLastCalledWith({
      score: 2,
      painLevel: '中度痛',
      recommendation: '影响注意力，需止痛',
      reference: '疼痛评估量表 - NRS/VAS/VRS/FLACC',
    });
  });
});

describe('PainCalculator chart note', () => {
  it('copies the scale, score, level and the FLACC observations', async () => {
    const { user, choose, flacc } = setup();
    await choose('FLACC');
    await user.click(flacc('Face 表情', 1));
    await user.click(flacc('Activity 活动', 2));
    await user.click(screen.getByRole('button', { name: '复制结果' }));
    expect(await screen.findByRole('button', { name: '已复制' })).toBeInTheDocument();
    expect(await navigator.clipboard.readText()).toMatch(
      timedNotePattern('疼痛评分 FLACC 3/10分（轻度痛）：表情1 腿部0 活动2 哭闹0 安慰0'),
    );
  });
});
