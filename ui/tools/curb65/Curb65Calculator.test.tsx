import { render, screen, waitFor } from '@testing-library/preact';
import userEvent from '@testing-library/user-event';
import { describe, expect, it, vi } from 'vitest';
import type { Curb65Result } from './calculate';
import { Curb65Calculator, type Curb65CalculatorProps } from './Curb65Calculator';
import { timedNotePattern } from '../../lib/timedNote.fixture';

const FIELD_NAMES = {
  bun: 'U - Urea（血尿素氮，mmol/L）',
  respiratoryRate: 'R - Respiratory rate（呼吸频率，次/分）',
  systolicBP: '收缩压（mmHg）',
  diastolicBP: '舒张压（mmHg）',
  age: '65 - Age（年龄）',
} as const;
type Field = keyof typeof FIELD_NAMES;

const CONFUSION = '有新出现的意识模糊/定向障碍 (+1)';
const WELL: Record<Field, string> = {
  bun: '5',
  respiratoryRate: '18',
  systolicBP: '120',
  diastolicBP: '80',
  age: '50',
};

function setup(props: Curb65CalculatorProps = {}) {
  const user = userEvent.setup();
  const view = render(<Curb65Calculator {...props} />);
  const root = view.container.querySelector('.curb65-calculator') as HTMLElement;
  const field = (name: Field) =>
    screen.getByRole('spinbutton', { name: FIELD_NAMES[name] }) as HTMLInputElement;
  // Pasted whole, so no prefix of the text is read on the way.
  const enter = async (name: Field, text: string) => {
    await user.clear(field(name));
    if (text) {
      await user.click(field(name));
      await user.paste(text);
    }
  };
  const enterAll = async (texts: Partial<Record<Field, string>>) => {
    for (const [name, text] of Object.entries(texts)) await enter(name as Field, text);
  };
  const result = () => root.querySelector('.score-result');
  const score = () => result()?.querySelector('.score-result__score')?.textContent;
  const badge = () => result()?.querySelector('.score-result__level');
  const confusion = () => screen.getByRole('checkbox', { name: CONFUSION });
  return { ...view, user, root, field, enter, enterAll, result, score, badge, confusion };
}

describe('Curb65Calculator on opening', () => {
  it('shows five captioned cards with empty fields, a clear box and no result', () => {
    const { root, field, confusion, result } = setup();
    const cards = [...root.querySelectorAll(':scope > .input-group')];
    expect(
      cards.map((card) => card.querySelector('.field-caption, label[for]')?.textContent),
    ).toEqual([
      'C - Confusion（意识障碍）',
      FIELD_NAMES.bun,
      FIELD_NAMES.respiratoryRate,
      'B - Blood pressure（血压）',
      FIELD_NAMES.age,
    ]);
    expect(confusion()).not.toBeChecked();
    expect(confusion().id).toBe('confusion');
    expect(cards[0].querySelector('.checkbox-label')?.textContent).toBe(CONFUSION);
    for (const name of Object.keys(FIELD_NAMES) as Field[]) expect(field(name).value).toBe('');
    expect((Object.keys(FIELD_NAMES) as Field[]).map((name) => field(name).placeholder)).toEqual([
      '≤7 mmol/L 为0分，>7为1分',
      '<30 为0分，≥30 为1分',
      '收缩压 mmHg',
      '舒张压 mmHg',
      '<65岁 为0分，≥65岁 为1分',
    ]);
    expect(field('bun').step).toBe('0.1');
    expect(result()).toBeNull();
  });

  it('puts both pressures on one line under one caption, with the hint below', () => {
    const { root, field } = setup();
    const card = root.querySelector('[aria-labelledby="curb65-pressure-caption"]');
    const line = card?.querySelector('.pressure-fields');
    expect([...(line?.querySelectorAll('input') ?? [])]).toEqual([
      field('systolicBP'),
      field('diastolicBP'),
    ]);
    expect(line?.querySelector('.pressure-separator')?.textContent).toBe('/');
    expect(card?.querySelector('.field-hint')?.textContent).toBe('收缩压<90 或 舒张压≤60 为1分');
  });
});

describe('Curb65Calculator result only once every value is in', () => {
  it('shows the low class for a well patient', async () => {
    const { enterAll, result, score, badge } = setup();
    await enterAll(WELL);
    expect(result()?.querySelector('.score-result__line')?.textContent).toBe('0/ 5');
    expect(score()).toBe('0');
    expect(badge()?.textContent).toBe('低危');
    expect(badge()?.className).toBe('score-result__level result-risk risk-low severity-normal');
    expect(result()?.querySelector('.score-result__fact')?.textContent).toBe('30天死亡率0.6-2.7%');
    expect(result()?.querySelector('.score-result__advice-caption')?.textContent).toBe(
      '住院决策建议',
    );
    expect(result()?.querySelector('.score-result__advice-text')?.textContent).toBe(
      '可考虑门诊治疗',
    );
    expect(result()?.querySelector('.score-result__reference')?.textContent).toBe(
      '参考：CURB-65 Score - Lim et al., Thorax 2003',
    );
  });

  it.each(Object.keys(FIELD_NAMES) as Field[])(
    'without %s there is no result, box ticked or not',
    async (missing) => {
      const { enterAll, enter, user, confusion, result } = setup();
      await enterAll(WELL);
      await enter(missing, '');
      expect(result()).toBeNull();
      await user.click(confusion());
      expect(result()).toBeNull();
    },
  );
});

describe('Curb65Calculator ranges withhold without a message', () => {
  it.each<[Field, string]>([
    ['respiratoryRate', '101'],
    ['respiratoryRate', '-1'],
    ['systolicBP', '301'],
    ['systolicBP', '-1'],
    ['diastolicBP', '201'],
    ['diastolicBP', '-0.5'],
    ['age', '121'],
    ['age', '-1'],
    ['age', '-1.5'],
  ])('%s %s removes the result and says nothing', async (name, text) => {
    const { root, enterAll, enter, field, result } = setup();
    await enterAll(WELL);
    await enter(name, text);
    expect(result()).toBeNull();
    expect(field(name).value).toBe(text);
    expect(field(name)).not.toHaveClass('error');
    expect(field(name)).not.toHaveAttribute('aria-invalid');
    expect(root.querySelector('.error-text')).toBeNull();
  });

  it.each<[Field, string, string]>([
    ['respiratoryRate', '100', '1'],
    ['respiratoryRate', '0', '0'],
    ['systolicBP', '300', '0'],
    ['systolicBP', '0', '1'],
    ['diastolicBP', '200', '0'],
    ['diastolicBP', '0', '1'],
    ['age', '120', '1'],
    ['age', '0', '0'],
    ['age', '-0.5', '0'],
    ['age', '120.9', '1'],
    ['bun', '-3', '0'],
    ['bun', '500', '1'],
  ])('%s %s is accepted and scores %s', async (name, text, expected) => {
    const { enterAll, enter, score } = setup();
    await enterAll(WELL);
    await enter(name, text);
    expect(score()).toBe(expected);
  });

  it('brings the result back once the value is in range again', async () => {
    const { enterAll, enter, score, result } = setup();
    await enterAll({ ...WELL, age: '130' });
    expect(result()).toBeNull();
    await enter('age', '70');
    expect(score()).toBe('1');
  });
});

describe('Curb65Calculator thresholds', () => {
  it.each<[string, Partial<Record<Field, string>>, string]>([
    ['urea 7 scores nothing', { bun: '7' }, '0'],
    ['urea 7.1 scores', { bun: '7.1' }, '1'],
    ['respiratory rate 29 scores nothing', { respiratoryRate: '29' }, '0'],
    ['respiratory rate 30 scores', { respiratoryRate: '30' }, '1'],
    ['age 64 scores nothing', { age: '64' }, '0'],
    ['age 65 scores', { age: '65' }, '1'],
    ['age 64.9 is read as 64', { age: '64.9' }, '0'],
    ['pressure 90/61 scores nothing', { systolicBP: '90', diastolicBP: '61' }, '0'],
    ['pressure 89/61 scores', { systolicBP: '89', diastolicBP: '61' }, '1'],
    ['pressure 90/60 scores', { systolicBP: '90', diastolicBP: '60' }, '1'],
    ['pressure 80/50 scores once', { systolicBP: '80', diastolicBP: '50' }, '1'],
  ])('%s', async (_case, changes, expected) => {
    const { enterAll, score } = setup();
    await enterAll({ ...WELL, ...changes });
    expect(score()).toBe(expected);
  });

  it('ticking the box adds a point, whether the row text or the box is clicked', async () => {
    const { enterAll, user, confusion, score } = setup();
    await enterAll(WELL);
    await user.click(screen.getByText(CONFUSION));
    expect(confusion()).toBeChecked();
    expect(score()).toBe('1');
    await user.click(confusion());
    expect(confusion()).not.toBeChecked();
    expect(score()).toBe('0');
  });
});

describe('Curb65Calculator classes', () => {
  it.each<[string, Partial<Record<Field, string>>, string, string, string, string]>([
    ['2', { age: '70', bun: '9' }, '中危', 'risk-moderate severity-mild', '约6.8%', '建议住院治疗'],
    [
      '3',
      { age: '70', bun: '9', respiratoryRate: '32' },
      '高危',
      'risk-high severity-moderate',
      '约14.0%',
      '需要住院治疗，可能需要ICU',
    ],
    [
      '4',
      { age: '70', bun: '9', respiratoryRate: '32', diastolicBP: '55' },
      '极高危',
      'risk-very_high severity-severe',
      '约27.8%',
      '需住院治疗，建议ICU监护',
    ],
  ])('score %s', async (expected, changes, text, classes, mortality, advice) => {
    const { enterAll, score, badge, result } = setup();
    await enterAll({ ...WELL, ...changes });
    expect(score()).toBe(expected);
    expect(badge()?.textContent).toBe(text);
    expect(badge()?.className).toBe(`score-result__level result-risk ${classes}`);
    expect(result()?.querySelector('.score-result__fact-value')?.textContent).toBe(mortality);
    expect(result()?.querySelector('.score-result__advice-text')?.textContent).toBe(advice);
  });

  it('score 5 stays in the very high class', async () => {
    const { enterAll, user, confusion, score, badge } = setup();
    await enterAll({
      bun: '9',
      respiratoryRate: '32',
      systolicBP: '85',
      diastolicBP: '50',
      age: '70',
    });
    await user.click(confusion());
    expect(score()).toBe('5');
    expect(badge()?.textContent).toBe('极高危');
    expect(badge()?.className).toBe(
      'score-result__level result-risk risk-very_high severity-severe',
    );
  });
});

describe('Curb65Calculator initial input and result callback', () => {
  it('starts from given numbers in shortest form and leaves missing fields empty', () => {
    const onResult = vi.fn<(result: Curb65Result) => void>();
    const { field, confusion, result } = setup({
      initialInput: { confusion: true, bun: 7.5, respiratoryRate: 24.0, age: 70 },
      onResult,
    });
    expect(confusion()).toBeChecked();
    expect(field('bun').value).toBe('7.5');
    expect(field('respiratoryRate').value).toBe('24');
    expect(field('systolicBP').value).toBe('');
    expect(field('age').value).toBe('70');
    expect(result()).toBeNull();
    expect(onResult).not.toHaveBeenCalled();
  });

  it('reports each new result and nothing while there is none', async () => {
    const onResult = vi.fn<(result: Curb65Result) => void>();
    const { enterAll, enter, user, confusion } = setup({ onResult });
    await enterAll(WELL);
    await user.click(confusion());
    await enter('age', '150');
    await enter('age', '80');
    await waitFor(() => expect(onResult).toHaveBeenCalledTimes(3));
    expect(onResult.mock.calls.map(([r]) => `${r.score} ${r.riskLevel}`)).toEqual([
      '0 low',
      '1 low',
      '2 moderate',
    ]);
    expect(onResult).toHaveBeenLastCalledWith({
      score: 2,
      riskLevel: 'moderate',
      riskText: '中危',
      mortalityRate: '约6.8%',
      recommendation: '建议住院治疗',
      reference: 'CURB-65 Score - Lim et al., Thorax 2003',
    });
  });
});

describe('Curb65Calculator chart note', () => {
  it('copies the score, class, the criteria met and the values as read', async () => {
    const { enterAll, user } = setup();
    await enterAll({ ...WELL, bun: '8.2', age: '64.9' });
    await user.click(screen.getByRole('button', { name: '复制结果' }));
    expect(await screen.findByRole('button', { name: '已复制' })).toBeInTheDocument();
    expect(await navigator.clipboard.readText()).toMatch(
      timedNotePattern(
        'CURB-65评分 1分（低危），30天死亡率0.6-2.7%：尿素>7mmol/L；尿素8.2mmol/L，呼吸18次/分，血压120/80mmHg，年龄64岁',
      ),
    );
  });
});

describe('Curb65Calculator own style block', () => {
  it('is in the form only while it is shown', () => {
    const { root, unmount } = setup();
    expect(root.querySelector(':scope > style')?.textContent).toContain('.curb65-calculator');
    unmount();
    expect(document.querySelectorAll('style')).toHaveLength(0);
  });
});
