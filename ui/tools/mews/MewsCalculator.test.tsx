import { render, screen, waitFor } from '@testing-library/preact';
import userEvent from '@testing-library/user-event';
import { describe, expect, it, vi } from 'vitest';
import type { MewsResult } from './calculate';
import { MewsCalculator, type MewsCalculatorProps } from './MewsCalculator';
import { timedNotePattern } from '../../lib/timedNote.fixture';

const FIELDS = {
  systolicBP: ['收缩压（mmHg）', '<70: +3, 71-80: +2, 81-100/≥200: +1, 101-199: 0'],
  heartRate: ['心率（次/分）', '≥130/≤40: +3, 111-129/41-50: +2, 101-110/51-60: +1'],
  respiratoryRate: ['呼吸频率（次/分）', '≥30/<9: +3, 21-29: +2, 15-20: +1, 9-14: 0'],
  temperature: ['体温（°C）', '<35/≥38.5: +3, 35-35.9: +2, 38-38.4: +1'],
} as const;
type Field = keyof typeof FIELDS;
type Texts = Partial<Record<Field, string>>;

const CALM: Record<Field, string> = {
  systolicBP: '120',
  heartRate: '80',
  respiratoryRate: '12',
  temperature: '37',
};
const AVPU = ['A 清醒', 'V 对声音有反应', 'P 对疼痛有反应', 'U 无反应'];

function setup(props: MewsCalculatorProps = {}) {
  const user = userEvent.setup();
  const view = render(<MewsCalculator {...props} />);
  const root = view.container.querySelector('.mews-calculator') as HTMLElement;
  const field = (name: Field) => screen.getByLabelText(FIELDS[name][0]) as HTMLInputElement;
  const enter = async (texts: Texts) => {
    for (const [name, text] of Object.entries(texts) as [Field, string][]) {
      await user.clear(field(name));
      if (text) await user.type(field(name), text);
    }
  };
  const avpu = (label: string) => screen.getByRole('button', { name: label });
  const result = () => root.querySelector('.score-result');
  const score = () => result()?.querySelector('.score-result__score')?.textContent;
  const pill = () => result()?.querySelector('.score-result__level');
  return { ...view, user, root, field, enter, avpu, result, score, pill };
}

describe('MewsCalculator on opening', () => {
  it('shows four empty captioned fields with their hints, AVPU on "A" and no result', () => {
    const { root, field, avpu, result } = setup();
    expect(root.querySelectorAll(':scope > .input-group')).toHaveLength(4);
    expect([...root.querySelectorAll('.input-group')].map((group) => group.textContent)).toEqual(
      Object.values(FIELDS).map(([caption]) => caption),
    );
    for (const [name, [, hint]] of Object.entries(FIELDS) as [Field, readonly string[]][]) {
      expect(field(name)).toHaveAttribute('type', 'number');
      expect(field(name)).toHaveAttribute('placeholder', hint);
      expect(field(name).value).toBe('');
    }
    expect(field('temperature')).toHaveAttribute('step', '0.1');

    const row = screen.getByRole('group', { name: '意识状态（AVPU）' });
    expect([...row.querySelectorAll('button')].map((b) => b.textContent)).toEqual(AVPU);
    expect(avpu('A 清醒')).toHaveClass('option-btn', 'active');
    expect(avpu('A 清醒')).toHaveAttribute('aria-pressed', 'true');
    expect(root.querySelectorAll('.option-btn.active')).toHaveLength(1);
    expect(result()).toBeNull();
  });

  it.each(Object.keys(FIELDS) as Field[])(
    'shows no result while %s alone is missing',
    async (missing) => {
      const { enter, result } = setup();
      await enter({ ...CALM, [missing]: '' });
      expect(result()).toBeNull();
      expect(screen.queryByRole('button', { name: '复制结果' })).toBeNull();
    },
  );
});

describe('MewsCalculator result', () => {
  it('shows score, level pill, advice and reference once all four signs are in', async () => {
    const { enter, result, score, pill } = setup();
    await enter(CALM);
    expect(score()).toBe('0');
    expect(result()?.querySelector('.score-result__line')?.textContent).toBe('0');
    expect(pill()).toHaveTextContent(/^正常$/);
    expect(pill()?.className).toBe('score-result__level severity-normal');
    expect(result()?.querySelector('.score-result__advice-caption')).toHaveTextContent(
      /^处理建议$/,
    );
    expect(result()?.querySelector('.score-result__advice-text')).toHaveTextContent(
      /^继续常规监测$/,
    );
    expect(result()?.querySelector('.score-result__reference')?.textContent).toBe(
      '参考：MEWS - Subbe et al., 2001',
    );
  });

  it.each<[string, Texts, string, string, string, string]>([
    ['pain only: still normal', {}, 'P 对疼痛有反应', '2', '正常', 'normal'],
    ['unresponsive: caution', {}, 'U 无反应', '3', '警惕', 'mild'],
    [
      'voice and a low pressure and breathing 21',
      { systolicBP: '75', respiratoryRate: '21' },
      'V 对声音有反应',
      '5',
      '危险',
      'moderate',
    ],
    [
      'unresponsive with a fever and heart rate 101',
      { temperature: '39', heartRate: '101' },
      'U 无反应',
      '7',
      '极度危险',
      'severe',
    ],
  ])('%s', async (_case, changes, level, expectedScore, text, palette) => {
    const { enter, user, avpu, score, pill } = setup();
    await enter({ ...CALM, ...changes });
    await user.click(avpu(level));
    expect(score()).toBe(expectedScore);
    expect(pill()).toHaveTextContent(new RegExp(`^${text}$`));
    expect(pill()?.className).toMatch(new RegExp(` severity-${palette}$`));
  });

  it.each<[string, Texts, string]>([
    ['heart rate 110.5 scores 1', { heartRate: '110.5' }, '1'],
    ['heart rate 50.5 scores 1', { heartRate: '50.5' }, '1'],
    ['breathing 20.5 scores 1', { respiratoryRate: '20.5' }, '1'],
    ['temperature 35.95 scores 2', { temperature: '35.95' }, '2'],
    ['temperature 38.49 scores 1', { temperature: '38.49' }, '1'],
    ['systolic 200 scores 1', { systolicBP: '200' }, '1'],
  ])('decimals and edges as typed: %s', async (_case, changes, expectedScore) => {
    const { enter, score } = setup();
    await enter({ ...CALM, ...changes });
    expect(score()).toBe(expectedScore);
  });

  it.each<[string, Texts, string]>([
    ['a systolic pressure of 0', { systolicBP: '0' }, '3'],
    ['a negative heart rate', { heartRate: '-20' }, '3'],
    ['an absurd temperature', { temperature: '500' }, '3'],
  ])('scores %s without any message', async (_case, changes, expectedScore) => {
    const { enter, root, score, field } = setup();
    await enter({ ...CALM, ...changes });
    expect(score()).toBe(expectedScore);
    expect(root.querySelector('.error-text')).toBeNull();
    for (const name of Object.keys(FIELDS) as Field[]) expect(field(name)).not.toHaveClass('error');
  });

  it('goes away when a field is cleared and comes back when it is filled', async () => {
    const { enter, result, score } = setup();
    await enter(CALM);
    await enter({ heartRate: '' });
    expect(result()).toBeNull();
    await enter({ heartRate: '135' });
    expect(score()).toBe('3');
  });
});

describe('MewsCalculator AVPU row', () => {
  // "V 语言" and "P 疼痛" read as speech and pain; the levels are responses to voice and to pain.
  it.each([
    ['V 语言', 'V 对声音有反应', '1'],
    ['P 疼痛', 'P 对疼痛有反应', '2'],
  ])('%s → %s, still %s points', async (before, after, points) => {
    const { enter, user, avpu, score } = setup();
    await enter(CALM);
    expect(screen.queryByRole('button', { name: before })).toBeNull();
    await user.click(avpu(after));
    expect(score()).toBe(points);
  });

  it('marks exactly the chosen button and rescores at each choice', async () => {
    const { enter, user, avpu, root, score } = setup();
    await enter(CALM);
    for (const [index, label] of AVPU.entries()) {
      await user.click(avpu(label));
      expect([...root.querySelectorAll('.option-btn.active')]).toEqual([avpu(label)]);
      expect(score()).toBe(String(index));
    }
  });

  it('keeps its choice while the result is absent', async () => {
    const { enter, user, avpu, score } = setup();
    await user.click(avpu('V 对声音有反应'));
    await enter(CALM);
    expect(avpu('V 对声音有反应')).toHaveClass('active');
    expect(score()).toBe('1');
  });
});

describe('MewsCalculator initial input and result callback', () => {
  it('writes given numbers in shortest form, takes the given AVPU and reports the result', () => {
    const onResult = vi.fn<(result: MewsResult) => void>();
    const { field, avpu, score } = setup({
      initialInput: {
        systolicBP: 95.0,
        heartRate: 115,
        respiratoryRate: 18,
        temperature: 36.5,
        consciousness: 'P',
      },
      onResult,
    });
    expect(Object.keys(FIELDS).map((name) => field(name as Field).value)).toEqual([
      '95',
      '115',
      '18',
      '36.5',
    ]);
    expect(avpu('P 对疼痛有反应')).toHaveClass('active');
    expect(score()).toBe('6');
    expect(onResult).toHaveBeenCalledTimes(1);
    expect(onResult).toHaveBeenLastCalledWith({
      score: 6,
      riskLevel: 'danger',
      riskText: '危险',
      recommendation: '立即评估，考虑升级护理',
      reference: 'MEWS - Subbe et al., 2001',
    });
  });

  it('leaves missing fields empty and reports nothing until they are filled', async () => {
    const onResult = vi.fn<(result: MewsResult) => void>();
    const { field, avpu, enter, result } = setup({
      initialInput: { heartRate: 80, temperature: 37 },
      onResult,
    });
    expect(field('systolicBP').value).toBe('');
    expect(avpu('A 清醒')).toHaveClass('active');
    expect(result()).toBeNull();
    expect(onResult).not.toHaveBeenCalled();

    await enter({ systolicBP: '120', respiratoryRate: '25' });
    // "2" and "25" each give a result.
    await waitFor(() => expect(onResult).toHaveBeenCalledTimes(2));
    expect(onResult.mock.calls.map(([r]) => r.score)).toEqual([3, 2]);
  });
});

describe('MewsCalculator chart note', () => {
  it('copies the score, level and each sign with the points it adds', async () => {
    const { enter, user, avpu } = setup();
    await enter({ ...CALM, systolicBP: '95', heartRate: '115' });
    await user.click(avpu('V 对声音有反应'));
    await user.click(screen.getByRole('button', { name: '复制结果' }));
    expect(await screen.findByRole('button', { name: '已复制' })).toBeInTheDocument();
    expect(await navigator.clipboard.readText()).toMatch(
      timedNotePattern(
        'MEWS评分 4分（警惕）：收缩压95mmHg (+1)、心率115次/分 (+2)、呼吸12次/分、体温37°C、意识V (+1)',
      ),
    );
  });
});

describe('MewsCalculator own style block', () => {
  it('is in the form only while it is shown', () => {
    const { root, unmount } = setup();
    expect(root.querySelector(':scope > style')?.textContent).toContain('.mews-calculator');
    unmount();
    expect(document.querySelectorAll('style')).toHaveLength(0);
  });
});
