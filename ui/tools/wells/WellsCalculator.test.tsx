import { render, screen, waitFor } from '@testing-library/preact';
import userEvent from '@testing-library/user-event';
import { describe, expect, it, vi } from 'vitest';
import type { WellsResult } from './calculate';
import { WellsCalculator, type WellsCalculatorProps } from './WellsCalculator';
import { timedNotePattern } from '../../lib/timedNote.fixture';

const DVT_ROWS = [
  '活动性癌症（近6个月治疗或姑息治疗）(+1)',
  '瘫痪、轻瘫或近期下肢石膏固定 (+1)',
  '近期卧床≥3天或近4周内大手术 (+1)',
  '沿深静脉走行的局部压痛 (+1)',
  '整个下肢肿胀 (+1)',
  '小腿肿胀>3cm (+1)',
  '凹陷性水肿 (+1)',
  '浅静脉侧支循环（非静脉曲张）(+1)',
  'DVT病史 (+1)',
  '其他诊断可能性≥DVT (-2)',
];
const PE_ROWS = [
  'PE或DVT病史 (+1.5)',
  '心率>100次/分 (+1.5)',
  '近4周内手术或制动 (+1.5)',
  'DVT临床表现（下肢疼痛、肿胀、触痛）(+3)',
  '其他诊断可能性≥PE (-2)',
  '咯血 (+1)',
  '活动性癌症 (+1)',
];
const [DVT_CANCER, PARALYSIS, BEDREST, , , CALF] = DVT_ROWS;
const DVT_ALTERNATIVE = DVT_ROWS[9];
const [, HEART_RATE, SURGERY, DVT_SIGNS, PE_ALTERNATIVE, HEMOPTYSIS, PE_CANCER] = PE_ROWS;

function setup(props: WellsCalculatorProps = {}) {
  const user = userEvent.setup();
  const view = render(<WellsCalculator {...props} />);
  const root = view.container.querySelector('.wells-calculator') as HTMLElement;
  const card = () => root.querySelector('.score-result') as HTMLElement;
  const text = (selector: string) => card().querySelector(selector)?.textContent;
  /** Score, class text, class names of the badge, prevalence caption and value, advice. */
  const shown = () => [
    text('.score-result__score'),
    text('.score-result__level'),
    card().querySelector('.score-result__level')?.className,
    text('.score-result__fact-caption'),
    text('.score-result__fact-value'),
    text('.score-result__advice-text'),
  ];
  // The other variant's list stays drawn, hidden: only the shown rows count.
  const rows = () =>
    [...root.querySelectorAll('.checklist:not([hidden]) .checkbox-label')].map(
      (row) => row.textContent,
    );
  const box = (name: string) => screen.getByRole('checkbox', { name });
  const tick = async (...names: string[]) => {
    for (const name of names) await user.click(screen.getByText(name));
  };
  const choose = (variant: 'DVT评分' | 'PE评分') =>
    user.click(screen.getByRole('button', { name: variant }));
  return { ...view, user, root, card, shown, rows, box, tick, choose };
}

const DVT_LOW = [
  '低度可能',
  'score-result__level result-probability probability-low severity-normal',
  'DVT概率',
  '约5%',
];
const DVT_MODERATE = [
  '中度可能',
  'score-result__level result-probability probability-moderate severity-moderate',
  'DVT概率',
  '约17%',
];
const DVT_HIGH = [
  '高度可能',
  'score-result__level result-probability probability-high severity-severe',
  'DVT概率',
  '约53%',
];
const PE_LOW = [
  '低度可能',
  'score-result__level result-probability probability-low severity-normal',
  'PE概率',
  '约3.6%',
];
const PE_MODERATE = [
  '中度可能',
  'score-result__level result-probability probability-moderate severity-moderate',
  'PE概率',
  '约20.5%',
];
const PE_HIGH = [
  '高度可能',
  'score-result__level result-probability probability-high severity-severe',
  'PE概率',
  '约66.7%',
];

describe('WellsCalculator on opening', () => {
  it('shows the DVT variant with every box clear and the low class', () => {
    const { root, shown, rows, card } = setup();
    const buttons = [...root.querySelectorAll('.type-selector > .type-btn')];
    expect(buttons.map((button) => [button.textContent, button.className])).toEqual([
      ['DVT评分', 'type-btn active'],
      ['PE评分', 'type-btn'],
    ]);
    expect(rows()).toEqual(DVT_ROWS);
    expect(screen.getAllByRole('checkbox').some((box) => (box as HTMLInputElement).checked)).toBe(
      false,
    );
    expect(shown()).toEqual(['0', ...DVT_LOW, 'D-二聚体阴性可排除']);
    expect(card().querySelector('.score-result__advice-caption')?.textContent).toBe('临床处理建议');
    expect(card().querySelector('.score-result__reference')?.textContent).toBe(
      '参考：Wells PS, et al. (1997, 1998, 2000)',
    );
  });

  it.each<['DVT评分' | 'PE评分', string[], string]>([
    ['DVT评分', DVT_ROWS, DVT_ALTERNATIVE],
    ['PE评分', PE_ROWS, PE_ALTERNATIVE],
  ])(
    '%s: each row in a card of its own, only the minus-2 finding negative',
    async (variant, rowsShown, negative) => {
      const { root, choose } = setup();
      await choose(variant);
      const cards = [...root.querySelectorAll('.checklist:not([hidden]) > .checklist__item')];
      expect(cards.map((card) => card.textContent)).toEqual(rowsShown);
      for (const card of cards) {
        expect(card.children).toHaveLength(1);
        expect(card.firstElementChild).toHaveClass('checkbox-label');
      }
      expect(
        [...root.querySelectorAll('.checklist:not([hidden]) .checkbox-label.negative')].map(
          (row) => row.textContent,
        ),
      ).toEqual([negative]);
    },
  );
});

describe('WellsCalculator DVT variant', () => {
  it.each<[string, string[], string, string[], string]>([
    ['the alternative diagnosis alone', [DVT_ALTERNATIVE], '-2', DVT_LOW, 'D-二聚体阴性可排除'],
    ['one finding', [CALF], '1', DVT_MODERATE, 'D-二聚体检测或超声检查'],
    ['two findings', [CALF, PARALYSIS], '2', DVT_MODERATE, 'D-二聚体检测或超声检查'],
    ['three findings', [CALF, PARALYSIS, BEDREST], '3', DVT_HIGH, '直接行超声检查'],
    ['every finding', DVT_ROWS, '7', DVT_HIGH, '直接行超声检查'],
  ])('%s', async (_case, ticked, score, level, advice) => {
    const { tick, shown } = setup();
    await tick(...ticked);
    expect(shown()).toEqual([score, ...level, advice]);
  });
});

describe('WellsCalculator PE variant', () => {
  it.each<[string, string[], string, string[], string]>([
    ['haemoptysis alone', [HEMOPTYSIS], '1', PE_LOW, 'D-二聚体阴性可排除'],
    ['heart rate alone', [HEART_RATE], '1.5', PE_MODERATE, 'D-二聚体检测或CTPA'],
    [
      'heart rate against the alternative',
      [HEART_RATE, PE_ALTERNATIVE],
      '-0.5',
      PE_LOW,
      'D-二聚体阴性可排除',
    ],
    [
      'signs of DVT, heart rate and surgery',
      [DVT_SIGNS, HEART_RATE, SURGERY],
      '6',
      PE_MODERATE,
      'D-二聚体检测或CTPA',
    ],
    [
      'signs of DVT, heart rate, haemoptysis and cancer',
      [DVT_SIGNS, HEART_RATE, HEMOPTYSIS, PE_CANCER],
      '6.5',
      PE_HIGH,
      '直接行CTPA检查',
    ],
    ['every finding', PE_ROWS, '7.5', PE_HIGH, '直接行CTPA检查'],
  ])('%s', async (_case, ticked, score, level, advice) => {
    const { choose, tick, shown } = setup();
    await choose('PE评分');
    await tick(...ticked);
    expect(shown()).toEqual([score, ...level, advice]);
  });
});

describe('WellsCalculator variant switch', () => {
  it('keeps the ticks of the hidden variant and scores the one shown', async () => {
    const { root, choose, tick, box, shown, rows } = setup();
    await tick(DVT_CANCER, CALF, BEDREST);
    expect(shown()[0]).toBe('3');

    await choose('PE评分');
    expect(rows()).toEqual(PE_ROWS);
    expect(root.querySelector('.type-btn.active')?.textContent).toBe('PE评分');
    // The DVT cancer box and the PE one are separate: the PE one starts clear.
    expect(box(PE_CANCER)).not.toBeChecked();
    expect(shown()).toEqual(['0', ...PE_LOW, 'D-二聚体阴性可排除']);
    await tick(HEART_RATE);
    expect(shown()[0]).toBe('1.5');

    await choose('DVT评分');
    expect(rows()).toEqual(DVT_ROWS);
    expect(
      screen
        .getAllByRole('checkbox')
        .filter((b) => (b as HTMLInputElement).checked)
        .map((b) => b.parentElement?.textContent),
    ).toEqual([DVT_CANCER, BEDREST, CALF]);
    expect(shown()).toEqual(['3', ...DVT_HIGH, '直接行超声检查']);

    await choose('PE评分');
    expect(box(HEART_RATE)).toBeChecked();
    expect(shown()[0]).toBe('1.5');
  });

  it('choosing the variant already shown changes nothing', async () => {
    const { choose, tick, shown, box } = setup();
    await tick(CALF);
    await choose('DVT评分');
    expect(box(CALF)).toBeChecked();
    expect(shown()[0]).toBe('1');
  });
});

describe('WellsCalculator row clicks', () => {
  it.each([
    ['the row text', () => screen.getByText(PARALYSIS)],
    ['the box itself', () => screen.getByRole('checkbox', { name: PARALYSIS })],
  ])('a click on %s toggles the box once', async (_target, target) => {
    const { user, box, shown } = setup();
    await user.click(target());
    expect(box(PARALYSIS)).toBeChecked();
    expect(shown()[0]).toBe('1');
    await user.click(target());
    expect(box(PARALYSIS)).not.toBeChecked();
    expect(shown()[0]).toBe('0');
  });
});

describe('WellsCalculator initial input and result callback', () => {
  it('opens on the given variant with the given ticks of both variants', async () => {
    const { box, shown, choose } = setup({
      initialInput: { type: 'pe', hemoptysis: true, cancerActive: true, dvtHistory: true },
    });
    expect(box(HEMOPTYSIS)).toBeChecked();
    expect(box(PE_CANCER)).toBeChecked();
    expect(shown()).toEqual(['2', ...PE_MODERATE, 'D-二聚体检测或CTPA']);
    await choose('DVT评分');
    expect(box('DVT病史 (+1)')).toBeChecked();
    expect(box(DVT_CANCER)).not.toBeChecked();
    expect(shown()[0]).toBe('1');
  });

  it('opens on DVT when the start names no variant', () => {
    const { rows, box } = setup({ initialInput: { calfSwelling: true } });
    expect(rows()).toEqual(DVT_ROWS);
    expect(box(CALF)).toBeChecked();
  });

  it('reports the first result and every new one, of the variant shown', async () => {
    const onResult = vi.fn<(result: WellsResult) => void>();
    const { tick, choose } = setup({ onResult });
    await tick(CALF);
    await choose('PE评分');
    await tick(DVT_SIGNS);
    // Reports come from an effect, which may run after the click has returned.
    await waitFor(() =>
      expect(onResult.mock.calls.map(([result]) => [result.score, result.probability])).toEqual([
        [0, 'low'],
        [1, 'moderate'],
        [0, 'low'],
        [3, 'moderate'],
      ]),
    );
    expect(onResult).toHaveBeenLastCalledWith({
      score: 3,
      probability: 'moderate',
      probabilityText: '中度可能',
      peProbability: '约20.5%',
      recommendation: 'D-二聚体检测或CTPA',
      reference: 'Wells PS, et al. (1997, 1998, 2000)',
    });
  });
});

describe('WellsCalculator chart note', () => {
  it('copies the variant, score, class and the ticked findings of the variant shown', async () => {
    const { user, tick, choose } = setup();
    await tick(CALF);
    await choose('PE评分');
    await tick(HEART_RATE, PE_ALTERNATIVE);
    await user.click(screen.getByRole('button', { name: '复制结果' }));
    expect(await screen.findByRole('button', { name: '已复制' })).toBeInTheDocument();
    expect(await navigator.clipboard.readText()).toMatch(
      timedNotePattern(
        'Wells评分 PE -0.5分（低度可能），PE概率约3.6%：心率>100次/分、其他诊断可能性≥PE',
      ),
    );
  });
});

describe('WellsCalculator own style block', () => {
  it('is in the form only while it is shown', () => {
    const { root, unmount } = setup();
    expect(root.querySelector(':scope > style')?.textContent).toContain('.wells-calculator');
    unmount();
    expect(document.querySelectorAll('style')).toHaveLength(0);
  });
});
