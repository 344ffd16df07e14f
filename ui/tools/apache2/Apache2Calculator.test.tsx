import { render, screen, within } from '@testing-library/preact';
import userEvent from '@testing-library/user-event';
import { describe, expect, it, vi } from 'vitest';
import { Apache2Calculator, type Apache2CalculatorProps } from './Apache2Calculator';
import type { Apache2Input } from './calculate';
import { timedNotePattern } from '../../lib/timedNote.fixture';

const LABELS = {
  age: '年龄 (岁) *',
  temperature: '体温 (°C) *',
  heartRate: '心率 (次/分) *',
  systolicBP: '收缩压 (mmHg) *',
  diastolicBP: '舒张压 (mmHg) *',
  respiratoryRate: '呼吸频率 (次/分) *',
  fio2: 'FiO₂ (0-1) *',
  pao2: 'PaO₂ (mmHg) *',
  arterialPH: '动脉血pH *',
  sodium: '血钠 (mEq/L) *',
  potassium: '血钾 (mEq/L) *',
  creatinine: '肌酐 (mg/dL) *',
  hematocrit: '红细胞压积 (%) *',
  wbc: '白细胞 (×10³/mm³) *',
  gcs: 'GCS评分 (3-15) *',
} as const;
type Field = keyof typeof LABELS;

const TITLES = ['人口统计学', '生命体征', '氧合状态', '实验室指标', '神经系统 (GCS)'];

/** A 60-year-old at 120/80 (MAP 93: 1 point) with a GCS of 13 (1 point): 3 + 2 = 5. */
const PATIENT: Partial<Apache2Input> = {
  age: 60,
  temperature: 37,
  heartRate: 80,
  systolicBP: 120,
  diastolicBP: 80,
  respiratoryRate: 16,
  pao2: 90,
  arterialPH: 7.4,
  sodium: 140,
  potassium: 4,
  creatinine: 1,
  hematocrit: 40,
  wbc: 8,
  gcs: 13,
};

function setup(props: Apache2CalculatorProps = {}) {
  const user = userEvent.setup();
  const view = render(<Apache2Calculator {...props} />);
  const field = (name: Field) => screen.getByLabelText(LABELS[name]) as HTMLInputElement;
  const enter = async (name: Field, text: string) => {
    await user.clear(field(name));
    if (text) await user.type(field(name), text);
  };
  const result = () => view.container.querySelector<HTMLElement>('.score-result');
  const total = () => result()?.querySelector('.score-result__score')?.textContent;
  const badges = () =>
    [...view.container.querySelectorAll('.collapsible__badge')].map((b) => b.textContent);
  const messages = () =>
    [...view.container.querySelectorAll('.error-text')].map((m) => m.textContent);
  const header = (title: string) =>
    screen.getByRole('button', { name: new RegExp(`^${title.replace(/[()]/g, '\\$&')}`) });
  return { ...view, user, field, enter, result, total, badges, messages, header };
}

describe('Apache2Calculator on opening', () => {
  it('shows five expanded sections, FiO₂ 0.21 and GCS 15 only, "—" badges but GCS, and no result', () => {
    const { container, field, result, badges, messages } = setup();
    expect(container.firstElementChild).toHaveClass('apache2-calculator');
    expect(
      [...container.querySelectorAll('.collapsible__title')].map((t) => t.textContent),
    ).toEqual(TITLES);
    for (const button of container.querySelectorAll('.collapsible__header')) {
      expect(button).toHaveAttribute('aria-expanded', 'true');
    }
    const texts = Object.fromEntries(
      (Object.keys(LABELS) as Field[]).map((name) => [name, field(name).value]),
    );
    expect(texts).toEqual({
      ...Object.fromEntries(Object.keys(LABELS).map((name) => [name, ''])),
      fio2: '0.21',
      gcs: '15',
    });
    expect(badges()).toEqual(['—', '—', '—', '—', 'GCS 15']);
    expect(messages()).toEqual([]);
    expect(result()).toBeNull();
    expect(screen.getByRole('button', { name: '无慢性疾病' })).toHaveClass('active');
    expect(screen.getByRole('checkbox', { name: /急性肾衰竭/ })).not.toBeChecked();
  });

  it.each<[Field, string, string, string, string]>([
    ['age', '0-120', '0', '120', '1'],
    ['temperature', '36-38', '20', '45', '0.1'],
    ['heartRate', '60-100', '0', '300', '1'],
    ['systolicBP', '90-140', '0', '300', '1'],
    ['diastolicBP', '60-90', '0', '200', '1'],
    ['respiratoryRate', '12-24', '0', '100', '1'],
    ['fio2', '0.21', '0', '1', '0.01'],
    ['pao2', '80-100', '0', '800', '1'],
    ['arterialPH', '7.35-7.45', '6.5', '8.5', '0.01'],
    ['sodium', '135-145', '50', '250', '1'],
    ['potassium', '3.5-5.0', '1', '10', '0.1'],
    ['creatinine', '0.6-1.2', '0.1', '15', '0.1'],
    ['hematocrit', '36-46', '5', '80', '1'],
    ['wbc', '4-10', '0.1', '100', '0.1'],
    ['gcs', '15', '3', '15', '1'],
  ])('%s offers placeholder %s, %s to %s by %s', (name, placeholder, min, max, step) => {
    const { field } = setup();
    expect(field(name)).toHaveAttribute('placeholder', placeholder);
    expect(field(name)).toHaveAttribute('min', min);
    expect(field(name)).toHaveAttribute('max', max);
    expect(field(name)).toHaveAttribute('step', step);
  });

  it('pairs the fields as the sections lay them out, with the FiO₂ and GCS hints', () => {
    const { field } = setup();
    const row = (name: Field) => field(name).closest('.input-group')?.parentElement;
    for (const [left, right] of [
      ['temperature', 'heartRate'],
      ['systolicBP', 'diastolicBP'],
      ['fio2', 'pao2'],
      ['arterialPH', 'sodium'],
      ['potassium', 'creatinine'],
      ['hematocrit', 'wbc'],
    ] as const) {
      expect(row(left)).toHaveClass('input-row');
      expect(row(right)).toBe(row(left));
    }
    for (const alone of ['age', 'respiratoryRate', 'gcs'] as const) {
      expect(row(alone)).not.toHaveClass('input-row');
    }
    expect(field('fio2')).toHaveAccessibleDescription('如 0.5 表示 50%');
    expect(field('gcs')).toHaveAccessibleDescription('睁眼(1-4) + 语言(1-5) + 运动(1-6)');
    expect(screen.getByText('(肌酐评分翻倍)')).toBeInTheDocument();
  });
});

describe('Apache2Calculator result', () => {
  it('shows the total, its parts, the mortality, the twelve parameter points and the reference', () => {
    const { result, total } = setup({ initialInput: PATIENT });
    expect(total()).toBe('5');
    const card = result()!;
    expect(card).toHaveClass('score-result--panel');
    // The parts of the total stand between the score and the mortality, the table after it.
    expect([...card.children].map((child) => child.className)).toEqual([
      'score-result__caption',
      'score-result__line',
      'apache2-breakdown',
      'score-result__facts',
      'apache2-parameters__heading',
      'apache2-parameters',
      'score-result__reference',
      'chart-note',
    ]);
    expect(card.querySelector('.score-result__caption')).toHaveTextContent(/^APACHE II$/);
    expect(card.querySelector('.score-result__line')).toHaveTextContent(/^5\/ 71$/);
    expect(
      [...card.querySelectorAll('.apache2-breakdown__item')].map((item) => item.textContent),
    ).toEqual(['急性生理学评分 (APS)2', '年龄得分3', '慢性健康得分0']);
    expect(card.querySelector('.score-result__fact')).toHaveTextContent(
      /^预估住院死亡率1-2%约 1.5%$/,
    );
    expect(within(card).getByRole('heading', { name: '参数评分详情' })).toBeInTheDocument();
    expect(
      [...card.querySelectorAll('.apache2-parameter')].map((item) => item.textContent),
    ).toEqual([
      '体温:0',
      'MAP:1',
      '心率:0',
      '呼吸:0',
      '氧合:0',
      'pH:0',
      '血钠:0',
      '血钾:0',
      '肌酐:0',
      'HCT:0',
      'WBC:0',
      'GCS:1',
    ]);
    expect(within(card).getByText('参考: Knaus WA, et al. Crit Care Med. 1985')).toBeVisible();
  });

  it('scores a normal room-air PaO₂ as 0 and a PaO₂ ratio from FiO₂ 0.5 up', async () => {
    const { enter, result } = setup({ initialInput: PATIENT });
    const oxygenation = () => [...result()!.querySelectorAll('.apache2-parameter')][4].textContent;
    expect(oxygenation()).toBe('氧合:0');
    await enter('fio2', '0.5');
    await enter('pao2', '150');
    expect(oxygenation()).toBe('氧合:2');
  });

  it('adds the chronic-health points of the chosen button and doubles creatinine in renal failure', async () => {
    const { user, total, enter } = setup({ initialInput: PATIENT });
    await user.click(screen.getByRole('button', { name: '择期手术' }));
    expect(total()).toBe('5');
    await user.click(screen.getByRole('button', { name: '急诊手术' }));
    expect(screen.getByRole('button', { name: '急诊手术' })).toHaveClass('active');
    expect(screen.getByRole('button', { name: '择期手术' })).not.toHaveClass('active');
    expect(total()).toBe('10');
    await user.click(screen.getByRole('button', { name: '内科患者' }));
    expect(total()).toBe('10');

    await enter('creatinine', '1.5');
    expect(total()).toBe('12');
    await user.click(screen.getByRole('checkbox', { name: /急性肾衰竭/ }));
    expect(total()).toBe('14');
  });

  it('reads age and GCS as whole numbers: 44.9 is 44 and 15.9 is 15, without a message', async () => {
    const { enter, result, total, messages } = setup({ initialInput: PATIENT });
    await enter('age', '44.9');
    await enter('gcs', '15.9');
    expect(messages()).toEqual([]);
    expect(total()).toBe('1');
    expect(result()!.querySelector('.apache2-breakdown__item:nth-child(2)')).toHaveTextContent(
      '年龄得分0',
    );
  });

  it.each<[Field, string, string]>([
    ['sodium', '260', '血钠需在50-250mEq/L之间'],
    ['gcs', '2.9', 'GCS需在3-15分之间'],
    ['age', '121', '年龄需在0-120岁之间'],
    ['temperature', '19.9', '体温需在20-45°C之间'],
    ['fio2', '1.01', 'FiO2需在0-1之间'],
    ['pao2', '801', 'PaO2需在0-800mmHg之间'],
    ['creatinine', '0.09', '肌酐需在0.1-15mg/dL之间'],
    ['wbc', '100.1', '白细胞需在0.1-100×10³/mm³之间'],
  ])('withholds the whole result when %s is %s, with its message', async (name, text, message) => {
    const { enter, field, result, messages } = setup({ initialInput: PATIENT });
    await enter(name, text);
    expect(result()).toBeNull();
    expect(messages()).toEqual([message]);
    expect(field(name)).toHaveClass('error');
  });

  it.each([
    ['12', true],
    ['20', false],
  ])(
    'asks to check the unit of a PaO₂ of %s (a value in kPa), keeping the result',
    async (text, warned) => {
      const { enter, field, result, messages } = setup({ initialInput: PATIENT });
      await enter('pao2', text);
      expect(messages()).toEqual([]);
      expect(field('pao2').parentElement?.querySelector('.warning-text')?.textContent).toBe(
        warned ? '数值超出常见范围，请确认单位' : undefined,
      );
      expect(result()).not.toBeNull();
    },
  );

  it('withholds the result while a field is empty, without a message, and brings it back', async () => {
    const { enter, result, total, messages } = setup({ initialInput: PATIENT });
    await enter('potassium', '');
    expect(result()).toBeNull();
    expect(messages()).toEqual([]);
    await enter('potassium', '4');
    expect(total()).toBe('5');
  });

  it('reports every new result and copies a one-line chart note', async () => {
    const onResult = vi.fn();
    const { user } = setup({ initialInput: PATIENT, onResult });
    expect(onResult).toHaveBeenLastCalledWith(expect.objectContaining({ totalScore: 5 }));
    await user.click(screen.getByRole('button', { name: '复制结果' }));
    expect(await navigator.clipboard.readText()).toMatch(
      timedNotePattern(
        'APACHE II 评分 5分（APS 2 + 年龄 3 + 慢性健康 0），预估住院死亡率 1-2%：MAP1 GCS1',
      ),
    );
  });
});

describe('Apache2Calculator units and chronic health, as they are read here', () => {
  const group = (name: Field) =>
    (screen.getByLabelText(LABELS[name]) as HTMLInputElement).closest('.input-group');
  const CHRONIC_HINT =
    '仅适用于入院前已有严重器官功能不全（如肝硬化、NYHA IV级心衰、严重慢阻肺、长期透析）或免疫抑制者；无此类病史请选“无慢性疾病”';

  // Before: what the form showed; after: what it shows now.
  it.each<[string, Partial<Record<Field, string>>, () => unknown, unknown, unknown]>([
    [
      'the creatinine hint',
      {},
      () => group('creatinine')?.querySelector('.field-hint')?.textContent,
      undefined,
      'μmol/L ÷ 88.4 = mg/dL',
    ],
    [
      'the haematocrit hint',
      {},
      () => group('hematocrit')?.querySelector('.field-hint')?.textContent,
      undefined,
      '如0.42 L/L请填42',
    ],
    [
      'the chronic-health hint',
      {},
      () =>
        screen.getByRole('button', { name: '内科患者' }).closest('.input-group')?.lastElementChild
          ?.textContent,
      undefined,
      CHRONIC_HINT,
    ],
    [
      'the chronic-health choice as a screen reader describes it',
      {},
      () => {
        const choice = screen.getByRole('group', { name: '慢性健康状况 *' });
        const described = choice.getAttribute('aria-describedby');
        return described === null ? undefined : document.getElementById(described)?.textContent;
      },
      undefined,
      CHRONIC_HINT,
    ],
    [
      'a creatinine in μmol/L',
      { creatinine: '98' },
      () => group('creatinine')?.querySelector('button.unit-offer')?.textContent,
      undefined,
      '按μmol/L换算为 1.1 mg/dL',
    ],
    [
      'a haematocrit as a fraction',
      { hematocrit: '0.42' },
      () => group('hematocrit')?.querySelector('button.unit-offer')?.textContent,
      undefined,
      '按L/L换算为 42%',
    ],
  ])('%s', async (_case, changes, read, _before, after) => {
    const { enter } = setup({ initialInput: PATIENT });
    for (const [name, text] of Object.entries(changes)) await enter(name as Field, text);
    expect(read()).toBe(after);
  });

  it.each<[Field, string, string, string, string]>([
    ['creatinine', '98', '肌酐需在0.1-15mg/dL之间', '按μmol/L换算为 1.1 mg/dL', '1.1'],
    ['hematocrit', '0.42', '红细胞压积需在5-80%之间', '按L/L换算为 42%', '42'],
  ])(
    'a %s of %s keeps its message and withheld result until the offer is pressed',
    async (name, text, message, offer, rewritten) => {
      const { enter, field, user, result, messages, total } = setup({ initialInput: PATIENT });
      await enter(name, text);
      expect(messages()).toEqual([message]);
      expect(result()).toBeNull();
      await user.click(screen.getByRole('button', { name: offer }));
      expect(field(name).value).toBe(rewritten);
      expect(messages()).toEqual([]);
      expect(total()).toBe('5');
    },
  );

  it('offers nothing for a value out of range that is no usual one in the other unit', async () => {
    const { enter } = setup({ initialInput: PATIENT });
    await enter('creatinine', '16');
    await enter('hematocrit', '4');
    expect(screen.queryByRole('button', { name: /^按/ })).toBeNull();
  });
});

describe('Apache2Calculator sections', () => {
  it('badges echo only their own texts, with "—" for a missing half', async () => {
    const { enter, badges } = setup();
    await enter('age', '67');
    await enter('temperature', '38.2');
    await enter('arterialPH', '7.31');
    await enter('pao2', '85');
    await enter('gcs', '');
    expect(badges()).toEqual(['67岁', '38.2°C / —bpm', 'PaO₂ 85', 'pH 7.31 / Na⁺ —', '—']);
    await enter('temperature', '');
    await enter('heartRate', '112');
    await enter('arterialPH', '');
    await enter('sodium', '131');
    expect(badges()).toEqual(['67岁', '—°C / 112bpm', 'PaO₂ 85', 'pH — / Na⁺ 131', '—']);
  });

  it('folds a section away and back, keeping its texts and the result', async () => {
    const { user, header, field, total } = setup({ initialInput: PATIENT });
    const labs = header('实验室指标');
    await user.click(labs);
    expect(labs).toHaveAttribute('aria-expanded', 'false');
    expect(labs.closest('section')).toHaveClass('collapsible--collapsed');
    expect(field('sodium')).not.toBeVisible();
    expect(total()).toBe('5');
    await user.click(labs);
    expect(field('sodium')).toBeVisible();
    expect(field('sodium').value).toBe('140');
  });

  it('starts from a given chronic-health choice and renal-failure flag', () => {
    const { total } = setup({
      initialInput: {
        ...PATIENT,
        chronicHealth: 'medical',
        acuteRenalFailure: true,
        creatinine: 0.5,
      },
    });
    expect(screen.getByRole('button', { name: '内科患者' })).toHaveClass('active');
    expect(screen.getByRole('checkbox', { name: /急性肾衰竭/ })).toBeChecked();
    expect(total()).toBe('12');
  });
});
