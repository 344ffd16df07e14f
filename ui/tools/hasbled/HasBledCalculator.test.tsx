import { render, screen, waitFor } from '@testing-library/preact';
import userEvent from '@testing-library/user-event';
import { describe, expect, it, vi } from 'vitest';
import { HasBledCalculator, type HasBledCalculatorProps } from './HasBledCalculator';
import { timedNotePattern } from '../../lib/timedNote.fixture';

const ROW_TEXTS = [
  'H - 高血压（收缩压>160mmHg或控制不佳）(+1)',
  'A - 肾功能异常（透析/移植/Cr>200μmol/L）(+1)',
  'A - 肝功能异常（肝硬化/胆红素>2×正常）(+1)',
  'S - 卒中史 (+1)',
  'B - 出血史或易出血倾向 (+1)',
  'L - INR不稳定（华法林治疗时）(+1)',
  'E - 老年（≥65岁）(+1)',
  'D - 抗血小板药物或NSAIDs (+1)',
  'D - 饮酒（≥8杯/周）(+1)',
];
const [HYPERTENSION, RENAL, LIVER, STROKE, , , ELDERLY, DRUGS, ALCOHOL] = ROW_TEXTS;

const LOW = [
  '低出血风险',
  'score-result__level result-risk risk-low severity-normal',
  '可常规抗凝治疗',
];
const HIGH = [
  '高出血风险',
  'score-result__level result-risk risk-high severity-severe',
  'HAS-BLED≥3分提示高出血风险，需加强监测和随访',
];
const HIGH_CLASS_RATES = '3分约3.7%；4分约8.7%；≥5分约12.5%（≥6分原文数据不足）';

function setup(props: HasBledCalculatorProps = {}) {
  const user = userEvent.setup();
  const view = render(<HasBledCalculator {...props} />);
  const root = view.container.querySelector('.hasbled-calculator') as HTMLElement;
  const result = () => root.querySelector('.score-result') as HTMLElement;
  const score = () => result().querySelector('.score-result__score')?.textContent;
  const level = () => [
    result().querySelector('.score-result__level')?.textContent,
    result().querySelector('.score-result__level')?.className,
    result().querySelector('.score-result__advice-text')?.textContent,
  ];
  /** The rate box: its caption, the rate of the score and the line under it. */
  const rate = () =>
    ['caption', 'value', 'detail'].map(
      (part) => result().querySelector(`.result-info .score-result__fact-${part}`)?.textContent,
    );
  const box = (text: string) => screen.getByRole('checkbox', { name: text });
  const clickAll = async (texts: string[]) => {
    for (const text of texts) await user.click(screen.getByText(text));
  };
  return { ...view, user, root, result, score, level, rate, box, clickAll };
}

describe('HasBledCalculator first display', () => {
  it('opens with every box clear and the low class shown', () => {
    const { result, score, level } = setup();
    expect(screen.getAllByRole('checkbox').some((b) => (b as HTMLInputElement).checked)).toBe(
      false,
    );
    expect(score()).toBe('0');
    expect(level()).toEqual(LOW);
    expect(result().querySelector('.score-result__line')?.textContent).toBe('0/ 9');
    expect(result().querySelector('.score-result__fact')?.textContent).toBe('大出血年发生率约1-2%');
    expect(result().querySelector('.score-result__advice-caption')).toHaveTextContent(/^临床建议$/);
    expect(result().querySelector('.result-note')?.textContent).toBe(
      '高出血风险≠高卒中风险，需与CHA₂DS₂-VASc联合评估',
    );
    expect(result().querySelector('.score-result__reference')?.textContent).toBe(
      '参考：HAS-BLED Score - Pisters et al., Chest 2010',
    );
  });

  it('shows nine rows, each a card holding one clickable row, in order and without a heading', () => {
    const { root } = setup();
    const cards = [...root.querySelectorAll('.checklist__item')];
    expect(cards.map((card) => card.textContent)).toEqual(ROW_TEXTS);
    for (const card of cards) {
      expect(card.children).toHaveLength(1);
      expect(card.firstElementChild).toHaveClass('checkbox-label');
      expect(card.querySelectorAll('input[type="checkbox"]')).toHaveLength(1);
    }
    expect(root.querySelector('h1, h2, h3, h4, .section-title')).toBeNull();
  });
});

describe('HasBledCalculator result after ticking', () => {
  it.each<[string, string[], string, string[]]>([
    ['one box', [ELDERLY], '1', LOW],
    ['two boxes: still low', [HYPERTENSION, STROKE], '2', LOW],
    ['renal and liver count 2', [RENAL, LIVER], '2', LOW],
    ['drugs and alcohol count 2', [DRUGS, ALCOHOL], '2', LOW],
    ['three boxes: high', [HYPERTENSION, STROKE, ELDERLY], '3', HIGH],
    ['all nine', ROW_TEXTS, '9', HIGH],
  ])('%s', async (_case, texts, expectedScore, expectedLevel) => {
    const { clickAll, score, level } = setup();
    await clickAll(texts);
    expect(score()).toBe(expectedScore);
    expect(level()).toEqual(expectedLevel);
  });

  it('unticking the third box goes back to low', async () => {
    const { clickAll, user, score, level } = setup();
    await clickAll([HYPERTENSION, STROKE, ELDERLY]);
    await user.click(screen.getByText(STROKE));
    expect(score()).toBe('2');
    expect(level()).toEqual(LOW);
  });
});

// The high class once showed one rate, "约4-6%", whatever the score; now the
// box gives the rate of the score ticked, and the high class lists them all under it.
describe('HasBledCalculator rate box: before → after', () => {
  it.each<[number, string, string, string | undefined]>([
    [0, '约1-2%', '约1-2%', undefined],
    [2, '约1-2%', '约1-2%', undefined],
    [3, '约4-6%', '约3.7%', HIGH_CLASS_RATES],
    [4, '约4-6%', '约8.7%', HIGH_CLASS_RATES],
    [5, '约4-6%', '约12.5%', HIGH_CLASS_RATES],
    [6, '约4-6%', '约12.5%（≥6分原文数据不足）', HIGH_CLASS_RATES],
    [9, '约4-6%', '约12.5%（≥6分原文数据不足）', HIGH_CLASS_RATES],
  ])('%i points: %s → %s', async (points, _before, after, detail) => {
    const { clickAll, score, rate } = setup();
    await clickAll(ROW_TEXTS.slice(0, points));
    expect(score()).toBe(String(points));
    expect(rate()).toEqual(['大出血年发生率', after, detail]);
  });
});

describe('HasBledCalculator row clicks', () => {
  // A click must toggle the box exactly once wherever it lands on the row; a
  // second handler on the row would undo the box's own toggle.
  it.each([
    ['the row text', () => screen.getByText(LIVER)],
    ['the box itself', () => screen.getByRole('checkbox', { name: LIVER })],
  ])('a click on %s toggles the box once', async (_target, target) => {
    const { user, box, score } = setup();
    await user.click(target());
    expect(box(LIVER)).toBeChecked();
    expect(score()).toBe('1');
    await user.click(target());
    expect(box(LIVER)).not.toBeChecked();
    expect(score()).toBe('0');
  });

  it('toggles only the row clicked', async () => {
    const { user, box } = setup();
    await user.click(screen.getByText(ALCOHOL));
    const ticked = screen.getAllByRole('checkbox').filter((b) => (b as HTMLInputElement).checked);
    expect(ticked).toEqual([box(ALCOHOL)]);
  });
});

describe('HasBledCalculator initial input and result callback', () => {
  it('starts from the given items, a missing one clear', () => {
    const { box, score, level } = setup({
      initialInput: { abnormalRenal: true, drugs: true, alcohol: true, stroke: false },
    });
    expect(box(RENAL)).toBeChecked();
    expect(box(DRUGS)).toBeChecked();
    expect(box(ALCOHOL)).toBeChecked();
    expect(box(STROKE)).not.toBeChecked();
    expect(box(HYPERTENSION)).not.toBeChecked();
    expect(score()).toBe('3');
    expect(level()).toEqual(HIGH);
  });

  it('reports the first result and every new one', async () => {
    const onResult = vi.fn();
    const { user } = setup({ initialInput: { hypertension: true, stroke: true }, onResult });
    expect(onResult).toHaveBeenCalledTimes(1);
    expect(onResult).toHaveBeenLastCalledWith({
      score: 2,
      riskLevel: 'low',
      riskText: '低出血风险',
      bleedingRate: '约1-2%',
      recommendation: '可常规抗凝治疗',
      reference: 'HAS-BLED Score - Pisters et al., Chest 2010',
    });

    await user.click(screen.getByText(ELDERLY));
    await user.click(screen.getByText(HYPERTENSION));
    // Reports come from an effect, which may run after the click has returned.
    await waitFor(() =>
      expect(onResult.mock.calls.map(([r]) => `${r.score} ${r.riskLevel}`)).toEqual([
        '2 low',
        '3 high',
        '2 low',
      ]),
    );
  });
});

describe('HasBledCalculator own style block', () => {
  it('is in the form only while it is shown', () => {
    const { root, unmount } = setup();
    expect(root.querySelector(':scope > style')?.textContent).toContain('.hasbled-calculator');
    unmount();
    expect(document.querySelectorAll('style')).toHaveLength(0);
  });
});

describe('HasBledCalculator chart note', () => {
  it('copies the score, class and ticked items', async () => {
    const { clickAll, user } = setup();
    await clickAll([HYPERTENSION, ELDERLY, ALCOHOL]);
    await user.click(screen.getByRole('button', { name: '复制结果' }));
    expect(await screen.findByRole('button', { name: '已复制' })).toBeInTheDocument();
    expect(await navigator.clipboard.readText()).toMatch(
      timedNotePattern(
        'HAS-BLED评分 3分（高出血风险），大出血年发生率约3.7%：H 高血压、E 年龄≥65岁、D 饮酒',
      ),
    );
  });
});
