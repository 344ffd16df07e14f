import { render, screen, waitFor, within } from '@testing-library/preact';
import userEvent from '@testing-library/user-event';
import { describe, expect, it, vi } from 'vitest';
import { GcsCalculator, type GcsCalculatorProps } from './GcsCalculator';
import { timedNotePattern } from '../../lib/timedNote.fixture';

const CAPTIONS = ['眼睁开 (E)', '言语反应 (V)', '运动反应 (M)'] as const;
type Caption = (typeof CAPTIONS)[number];

const OPTIONS: Record<Caption, string[]> = {
  '眼睁开 (E)': ['自行睁眼', '言语刺激睁眼（呼唤）', '疼痛刺激睁眼（刺痛）', '无睁眼'],
  '言语反应 (V)': [
    '正常对话（能准确回答）',
    '言语混乱（能对话但混乱）',
    '言语不当（答非所问）',
    '言语难懂（无法理解,呻吟）',
    '无言语反应',
  ],
  '运动反应 (M)': [
    '遵嘱动作（按吩咐举手/握拳）',
    '定位疼痛（能伸手抵制）',
    '躲避疼痛（肢体回缩）',
    '异常屈曲（去皮质强直）',
    '异常伸展（去脑强直）',
    '无运动反应',
  ],
};

const SEVERE_ADVICE = '严重意识障碍，需紧急处理，可能需要气管插管和机械通气支持';
const MODERATE_ADVICE = '中度意识障碍，需密切监测和积极治疗';
const MILD_ADVICE = '意识状态较好，继续临床观察';

function setup(props: GcsCalculatorProps = {}) {
  const user = userEvent.setup();
  const view = render(<GcsCalculator {...props} />);
  const root = view.container.querySelector('.gcs-calculator') as HTMLElement;
  const grid = (caption: Caption) => screen.getByRole('group', { name: caption });
  const option = (caption: Caption, value: number) =>
    within(grid(caption)).getByRole('button', { name: new RegExp(`^${value} `) });
  const choose = async (eye: number, verbal: number, motor: number) => {
    await user.click(option('眼睁开 (E)', eye));
    await user.click(option('言语反应 (V)', verbal));
    await user.click(option('运动反应 (M)', motor));
  };
  const badges = () =>
    [...root.querySelectorAll('.gcs-card__badge')].map((badge) => badge.textContent);
  const result = () => root.querySelector('.score-result');
  const read = () => {
    const card = result();
    return (
      card && {
        total: card.querySelector('.score-result__score')?.textContent,
        pill: [...(card.querySelector('.score-result__level')?.classList ?? [])].join(' '),
        severity: card.querySelector('.score-result__level')?.textContent,
        advice: card.querySelector('.score-result__interpretation')?.textContent,
        formula: card.querySelector('.gcs-formula')?.textContent,
      }
    );
  };
  const pressed = (caption: Caption) =>
    within(grid(caption))
      .queryAllByRole('button', { pressed: true })
      .map((button) => button.getAttribute('aria-label'));
  return { ...view, user, root, grid, option, choose, badges, result, read, pressed };
}

describe('GcsCalculator on opening', () => {
  it('shows a fully responsive patient: 4, 5 and 6 chosen, total 15', () => {
    const { root, badges, read, result, pressed } = setup();
    expect(root.querySelector(':scope > style')?.textContent).toContain('.gcs-calculator');
    expect(badges()).toEqual(['4 / 4', '5 / 5', '6 / 6']);
    expect(CAPTIONS.map(pressed)).toEqual([
      ['4 自行睁眼'],
      ['5 正常对话（能准确回答）'],
      ['6 遵嘱动作（按吩咐举手/握拳）'],
    ]);
    expect(read()).toEqual({
      total: '15',
      pill: 'score-result__level gcs-severity severity-mild severity-normal',
      severity: '轻度/清醒',
      advice: MILD_ADVICE,
      formula: 'E4 + V5 + M6 = 15',
    });
    expect(result()?.querySelector('.score-result__caption')?.textContent).toBe('总分 (3-15)');
    expect(result()?.querySelector('.score-result__reference')?.textContent).toBe(
      '参考：Teasdale G, Jennett B. Lancet. 1974',
    );
  });

  it.each(CAPTIONS)('lists the %s options from the highest score down', (caption) => {
    const { grid } = setup();
    const descriptions = OPTIONS[caption];
    const buttons = within(grid(caption)).getAllByRole('button');
    expect(
      buttons.map((button) => [
        button.querySelector('.gcs-options__value')?.textContent,
        button.querySelector('.gcs-options__description')?.textContent,
      ]),
    ).toEqual(descriptions.map((text, index) => [String(descriptions.length - index), text]));
  });
});

describe('GcsCalculator choosing responses', () => {
  // The pill carries its level's class beside the palette class that paints it;
  // a mild impairment wears the normal pair.
  it.each<[string, [number, number, number], string, string, string]>([
    ['13 is still mild', [4, 3, 6], '13', 'severity-mild severity-normal', MILD_ADVICE],
    ['12 is moderate', [3, 4, 5], '12', 'severity-moderate', MODERATE_ADVICE],
    ['9 is still moderate', [2, 3, 4], '9', 'severity-moderate', MODERATE_ADVICE],
    ['8 is severe', [2, 2, 4], '8', 'severity-severe', SEVERE_ADVICE],
    ['the lowest choices give 3', [1, 1, 1], '3', 'severity-severe', SEVERE_ADVICE],
  ])('%s', async (_case, [eye, verbal, motor], total, levelClasses, advice) => {
    const { choose, read, badges } = setup();
    await choose(eye, verbal, motor);
    expect(badges()).toEqual([`${eye} / 4`, `${verbal} / 5`, `${motor} / 6`]);
    expect(read()).toMatchObject({
      total,
      pill: `score-result__level gcs-severity ${levelClasses}`,
      advice,
      formula: `E${eye} + V${verbal} + M${motor} = ${total}`,
    });
  });

  it('moves the selection within one card only, and keeps it on a second click', async () => {
    const { user, option, pressed, read } = setup();
    await user.click(option('言语反应 (V)', 2));
    await user.click(option('言语反应 (V)', 2));
    expect(pressed('言语反应 (V)')).toEqual(['2 言语难懂（无法理解,呻吟）']);
    expect(pressed('眼睁开 (E)')).toEqual(['4 自行睁眼']);
    expect(option('言语反应 (V)', 2)).toHaveClass('gcs-options__option--selected');
    expect(option('言语反应 (V)', 5)).not.toHaveClass('gcs-options__option--selected');
    expect(read()?.total).toBe('12');
  });

  it.each<[Caption, number, number]>([
    ['言语反应 (V)', 3, 60],
    ['运动反应 (M)', 1, 100 / 6],
    ['眼睁开 (E)', 4, 100],
  ])('the %s option %i fills %f%% of its button', (caption, value, percent) => {
    const { option } = setup();
    const bar = option(caption, value).querySelector<HTMLElement>('.gcs-options__bar');
    expect(bar?.style.width).toMatch(/%$/);
    expect(parseFloat(bar!.style.width)).toBeCloseTo(percent, 10);
  });
});

describe('GcsCalculator initial input and result callback', () => {
  it('replaces only the given defaults', () => {
    const { badges, read } = setup({ initialInput: { verbal: 1 } });
    expect(badges()).toEqual(['4 / 4', '1 / 5', '6 / 6']);
    expect(read()).toMatchObject({ total: '11', formula: 'E4 + V1 + M6 = 11' });
  });

  // Choosing score 1 on the unanswered response brings the result back.
  it.each<[string, GcsCalculatorProps['initialInput'], string[], Caption, string]>([
    ['an eye score above its range', { eye: 5 }, ['— / 4', '5 / 5', '6 / 6'], '眼睁开 (E)', '12'],
    ['a motor score of 0', { motor: 0 }, ['4 / 4', '5 / 5', '— / 6'], '运动反应 (M)', '10'],
    [
      'a fractional verbal score',
      { verbal: 2.5 },
      ['4 / 4', '— / 5', '6 / 6'],
      '言语反应 (V)',
      '11',
    ],
    [
      'a verbal score that is no number',
      { verbal: NaN },
      ['4 / 4', '— / 5', '6 / 6'],
      '言语反应 (V)',
      '11',
    ],
  ])(
    'withholds the result for %s until that response is chosen',
    async (_case, initialInput, shown, unanswered, total) => {
      const onResult = vi.fn();
      const { badges, result, user, option, pressed, read } = setup({ initialInput, onResult });
      expect(badges()).toEqual(shown);
      expect(result()).toBeNull();
      expect(pressed(unanswered)).toEqual([]);

      await user.click(option(unanswered, 1));
      expect(read()?.total).toBe(total);
      await waitFor(() => expect(onResult).toHaveBeenCalledTimes(1));
    },
  );

  it('reports the first result and each new one, not a repeated click', async () => {
    const onResult = vi.fn();
    const { user, option } = setup({ initialInput: { eye: 2 }, onResult });
    expect(onResult).toHaveBeenCalledTimes(1);
    expect(onResult).toHaveBeenLastCalledWith({
      totalScore: 13,
      severity: '轻度/清醒',
      severityLevel: 'mild',
      interpretation: MILD_ADVICE,
      reference: 'Teasdale G, Jennett B. Lancet. 1974',
    });
    await user.click(option('运动反应 (M)', 3));
    await user.click(option('运动反应 (M)', 3));
    await user.click(option('言语反应 (V)', 1));
    await waitFor(() =>
      expect(onResult.mock.calls.map(([r]) => `${r.totalScore} ${r.severityLevel}`)).toEqual([
        '13 mild',
        '10 moderate',
        '6 severe',
      ]),
    );
  });
});

describe('GcsCalculator chart note', () => {
  it('copies the total, level and the three responses', async () => {
    const { choose, user } = setup();
    await choose(3, 4, 5);
    await user.click(screen.getByRole('button', { name: '复制结果' }));
    expect(await screen.findByRole('button', { name: '已复制' })).toBeInTheDocument();
    expect(await navigator.clipboard.readText()).toMatch(
      timedNotePattern('GCS 12分（中等昏迷）：E3 V4 M5'),
    );
  });
});
