import { render, screen, waitFor } from '@testing-library/preact';
import userEvent from '@testing-library/user-event';
import { describe, expect, it, vi } from 'vitest';
import { Cha2ds2VascCalculator, type Cha2ds2VascCalculatorProps } from './Cha2ds2VascCalculator';
import { timedNotePattern } from '../../lib/timedNote.fixture';

const ROWS = [
  ['充血性心力衰竭 (CHF)', '+1'],
  ['高血压 (HTN)', '+1'],
  ['糖尿病 (DM)', '+1'],
  ['卒中/TIA/血栓栓塞史', '+2'],
  ['血管疾病 (MI/PAD/主动脉斑块)', '+1'],
];

const SCORE_0_TEXT = '无抗凝治疗指征，无需抗凝治疗。定期复查。';
const MAN_1_TEXT = '考虑抗凝治疗（优选NOAC）。应与患者讨论获益与风险。';
const WOMAN_SEX_ONLY_TEXT = '女性性别作为单一危险因素，卒中风险低，一般不推荐抗凝治疗。';
const WOMAN_2_TEXT = '应考虑抗凝治疗（IIa类推荐）。应与患者讨论获益与风险。';
const MODERATE_TEXT = '建议抗凝治疗（I类推荐，证据等级A）。优选DOAC/华法林（INR 2.0-3.0）。';
const HIGH_TEXT =
  '强烈建议抗凝治疗（I类推荐，证据等级A）。优选DOAC（利伐沙班、达比加群、艾多沙班、阿哌沙班）。';

// The palette pairs of the three classes: moderate keeps its name, high takes the severe pair.
const PALETTE: Record<string, string> = { low: 'normal', moderate: 'moderate', high: 'severe' };

function setup(props: Cha2ds2VascCalculatorProps = {}) {
  const user = userEvent.setup();
  const view = render(<Cha2ds2VascCalculator {...props} />);
  const root = view.container.querySelector('.cha2ds2-calculator') as HTMLElement;
  const result = () => root.querySelector('.score-result') as HTMLElement;
  const read = () => ({
    score: result().querySelector('.score-result__score')?.textContent,
    badge: result().querySelector('.score-result__level')?.className,
    badgeText: result().querySelector('.score-result__level')?.textContent,
    risk: result().querySelector('.score-result__fact-value')?.textContent,
    advice: result().querySelector('.score-result__advice-text')?.textContent,
  });
  const box = (text: string) =>
    screen.getByRole('checkbox', { name: (name) => name.startsWith(text) });
  const clickAll = async (labels: string[]) => {
    for (const label of labels) await user.click(screen.getByText(label));
  };
  return { ...view, user, root, result, read, box, clickAll };
}

describe('Cha2ds2VascCalculator first display', () => {
  it('opens with every factor off, age under 65, male, and the lowest class shown', () => {
    const { root, read, result } = setup();
    expect(root.querySelector('.section-title')).toHaveTextContent(/^危险因素$/);
    expect(screen.getAllByRole('checkbox').every((box) => !(box as HTMLInputElement).checked)).toBe(
      true,
    );
    expect(screen.getByRole('radio', { name: '<65岁' })).toBeChecked();
    expect(screen.getByRole('radio', { name: '男性' })).toBeChecked();
    expect(read()).toEqual({
      score: '0',
      badge: 'score-result__level risk-badge risk-low severity-normal',
      badgeText: '低危',
      risk: '0%',
      advice: SCORE_0_TEXT,
    });
    expect(result()).toHaveClass('score-result--panel');
    expect(result().querySelector('.score-result__line')?.textContent).toBe('CHA₂DS₂-VASc评分0/ 9');
    expect(result().querySelector('.score-result__fact')?.textContent).toBe('年卒中风险0%');
    expect(result().querySelector('.score-result__advice-caption')).toHaveTextContent(/^临床建议$/);
    expect(result().querySelector('.score-result__reference')?.textContent).toBe(
      '参考: 2023 AHA/ACC Guideline for AF Management',
    );
  });

  it('shows five clickable factor rows with their points, in order', () => {
    const { root } = setup();
    const rows = [...root.querySelectorAll('.checkbox-label')].map((row) => [
      row.querySelector('.label-text')?.textContent,
      row.querySelector('.label-points')?.textContent,
    ]);
    expect(rows).toEqual(ROWS);
  });

  it('shows the age and sex rows with their captions, choices and chips', () => {
    const { root } = setup();
    const groups = [...root.querySelectorAll('.input-group.inline-group')].map((group) => [
      group.querySelector('.group-caption')?.textContent,
      [...group.querySelectorAll('.radio-option')].map((choice) => choice.textContent),
      group.querySelector('.label-points')?.textContent,
    ]);
    expect(groups).toEqual([
      ['年龄', ['<65岁', '65-74岁', '≥75岁'], '+1/2'],
      ['性别', ['男性', '女性'], '+1'],
    ]);
    expect(screen.getByRole('radiogroup', { name: '年龄' })).toBeInTheDocument();
    expect(screen.getByRole('radiogroup', { name: '性别' })).toBeInTheDocument();
  });
});

describe('Cha2ds2VascCalculator result after ticking', () => {
  it.each<[string, string[], string, string, string, string, string]>([
    ['woman, sex her only factor', ['女性'], '1', 'low', '低危', '1.3%', WOMAN_SEX_ONLY_TEXT],
    ['man with hypertension', ['高血压 (HTN)'], '1', 'low', '低危', '1.3%', MAN_1_TEXT],
    [
      'woman with hypertension',
      ['高血压 (HTN)', '女性'],
      '2',
      'moderate',
      '中危',
      '2.2%',
      WOMAN_2_TEXT,
    ],
    ['man aged 65-74', ['65-74岁'], '1', 'low', '低危', '1.3%', MAN_1_TEXT],
    ['man aged 75 or older', ['≥75岁'], '2', 'moderate', '中危', '2.2%', MODERATE_TEXT],
    [
      'prior stroke counts 2',
      ['卒中/TIA/血栓栓塞史'],
      '2',
      'moderate',
      '中危',
      '2.2%',
      MODERATE_TEXT,
    ],
    ['score 3', ['充血性心力衰竭 (CHF)', '≥75岁'], '3', 'moderate', '中危', '3.2%', MODERATE_TEXT],
    [
      'score 4',
      ['充血性心力衰竭 (CHF)', '高血压 (HTN)', '糖尿病 (DM)', '血管疾病 (MI/PAD/主动脉斑块)'],
      '4',
      'high',
      '高危',
      '4%',
      HIGH_TEXT,
    ],
    [
      'score 7',
      ['卒中/TIA/血栓栓塞史', '≥75岁', '充血性心力衰竭 (CHF)', '高血压 (HTN)', '糖尿病 (DM)'],
      '7',
      'high',
      '高危',
      '9.6%',
      HIGH_TEXT,
    ],
    ['score 8', [...ROWS.map(([text]) => text), '≥75岁'], '8', 'high', '高危', '6.7%', HIGH_TEXT],
    [
      'every factor',
      [...ROWS.map(([text]) => text), '≥75岁', '女性'],
      '9',
      'high',
      '高危',
      '15.2%',
      HIGH_TEXT,
    ],
  ])('%s', async (_case, clicks, score, level, badgeText, risk, advice) => {
    const { clickAll, read } = setup();
    await clickAll(clicks);
    expect(read()).toEqual({
      score,
      badge: `score-result__level risk-badge risk-${level} severity-${PALETTE[level]}`,
      badgeText,
      risk,
      advice,
    });
  });

  it('holds one age band at a time and goes back to 0 under 65', async () => {
    const { user, read } = setup();
    await user.click(screen.getByText('65-74岁'));
    await user.click(screen.getByText('≥75岁'));
    expect(read().score).toBe('2');
    expect(screen.getByRole('radio', { name: '65-74岁' })).not.toBeChecked();
    await user.click(screen.getByText('<65岁'));
    expect(read().score).toBe('0');
  });

  it('going back to 男性 takes the sex point off', async () => {
    const { user, read } = setup();
    await user.click(screen.getByText('女性'));
    await user.click(screen.getByText('男性'));
    expect(read()).toMatchObject({ score: '0', advice: SCORE_0_TEXT });
  });
});

describe('Cha2ds2VascCalculator row clicks', () => {
  // A click must toggle the box exactly once wherever it lands on the row; a
  // second handler on the row would undo the box's own toggle.
  it.each([
    ['the factor text', () => screen.getByText('卒中/TIA/血栓栓塞史')],
    ['the points chip', () => screen.getByText('+2')],
    ['the box itself', () => screen.getByRole('checkbox', { name: /卒中/ })],
  ])('a click on %s toggles the box once', async (_target, target) => {
    const { user, box, read } = setup();
    await user.click(target());
    expect(box('卒中/TIA/血栓栓塞史')).toBeChecked();
    expect(read().score).toBe('2');
    await user.click(target());
    expect(box('卒中/TIA/血栓栓塞史')).not.toBeChecked();
    expect(read().score).toBe('0');
  });

  it('toggles only the row clicked', async () => {
    const { user, box } = setup();
    await user.click(screen.getByText('糖尿病 (DM)'));
    expect(screen.getAllByRole('checkbox').filter((b) => (b as HTMLInputElement).checked)).toEqual([
      box('糖尿病 (DM)'),
    ]);
  });
});

describe('Cha2ds2VascCalculator initial input and result callback', () => {
  it('starts from the given factors', () => {
    const { box, read } = setup({ initialInput: { htn: true, age65to74: true, female: true } });
    expect(box('高血压 (HTN)')).toBeChecked();
    expect(box('充血性心力衰竭 (CHF)')).not.toBeChecked();
    expect(screen.getByRole('radio', { name: '65-74岁' })).toBeChecked();
    expect(screen.getByRole('radio', { name: '女性' })).toBeChecked();
    expect(read().score).toBe('3');
  });

  it('starts on 75 or older when both age bands are given', () => {
    const { read } = setup({ initialInput: { age75: true, age65to74: true } });
    expect(screen.getByRole('radio', { name: '≥75岁' })).toBeChecked();
    expect(read().score).toBe('2');
  });

  it('reports the first result and every new one', async () => {
    const onResult = vi.fn();
    const { user } = setup({ initialInput: { female: true }, onResult });
    expect(onResult).toHaveBeenCalledTimes(1);
    expect(onResult).toHaveBeenLastCalledWith({
      score: 1,
      riskLevel: 'low',
      annualStrokeRisk: 1.3,
      recommendation: WOMAN_SEX_ONLY_TEXT,
      reference: '2023 AHA/ACC Guideline for AF Management',
    });

    await user.click(screen.getByText('高血压 (HTN)'));
    await user.click(screen.getByText('≥75岁'));
    // Reports come from an effect, which may run after the click has returned.
    await waitFor(() =>
      expect(onResult.mock.calls.map(([r]) => `${r.score} ${r.riskLevel}`)).toEqual([
        '1 low',
        '2 moderate',
        '4 high',
      ]),
    );
  });
});

describe('Cha2ds2VascCalculator own style block', () => {
  it('is in the form only while it is shown', () => {
    const { root, unmount } = setup();
    expect(root.querySelector(':scope > style')?.textContent).toContain('.cha2ds2-calculator');
    unmount();
    expect(document.querySelectorAll('style')).toHaveLength(0);
  });
});

describe('Cha2ds2VascCalculator chart note', () => {
  it('copies the score, class, risk and the factors present, age and sex included', async () => {
    const { clickAll, user } = setup();
    await clickAll(['高血压 (HTN)', '65-74岁', '女性']);
    await user.click(screen.getByRole('button', { name: '复制结果' }));
    expect(await screen.findByRole('button', { name: '已复制' })).toBeInTheDocument();
    expect(await navigator.clipboard.readText()).toMatch(
      timedNotePattern(
        'CHA₂DS₂-VASc评分 3分（中危），年卒中风险3.2%：高血压 (HTN)、年龄65-74岁、女性',
      ),
    );
  });
});
