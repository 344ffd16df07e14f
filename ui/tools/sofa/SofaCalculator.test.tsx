import { fireEvent, render, screen, waitFor } from '@testing-library/preact';
import userEvent from '@testing-library/user-event';
import { afterEach, describe, expect, it, vi } from 'vitest';
import type { SofaResult } from './calculate';
import { SofaCalculator, type SofaCalculatorProps } from './SofaCalculator';
import { timedNotePattern } from '../../lib/timedNote.fixture';

const LABELS = {
  pao2: 'PaO₂ (mmHg)',
  fio2: 'FiO₂ (小数)',
  platelets: '血小板计数 (×10⁹/L)',
  bilirubin: '胆红素 (mg/dL)',
  map: '平均动脉压 MAP (mmHg)',
  dopamine: '多巴胺 (μg/kg/min)',
  epinephrine: '肾上腺素 (μg/kg/min)',
  norepinephrine: '去甲肾上腺素 (μg/kg/min)',
  dobutamine: '多巴酚丁胺 (μg/kg/min)',
  gcs: 'GCS 评分 (3-15)',
  creatinine: '肌酐 (mg/dL)',
  urineOutput: '尿量 (mL/天, 可选)',
} as const;
type Field = keyof typeof LABELS;

const TITLES = [
  '呼吸系统 (PaO₂/FiO₂)',
  '凝血系统 (血小板)',
  '肝脏 (胆红素)',
  '心血管系统 (MAP + 血管活性药)',
  '中枢神经系统 (GCS)',
  '肾脏 (肌酐 + 尿量)',
];

/** The five required fields that start empty, filled with a near-normal patient. */
const NEAR_NORMAL: Partial<Record<Field, string>> = {
  pao2: '80',
  platelets: '150',
  bilirubin: '1.2',
  map: '70',
  creatinine: '1.0',
};

afterEach(() => {
  vi.useRealTimers();
  vi.unstubAllEnvs();
});

function setup(props: SofaCalculatorProps = {}) {
  const user = userEvent.setup();
  const view = render(<SofaCalculator {...props} />);
  const field = (name: Field) => screen.getByLabelText(LABELS[name]) as HTMLInputElement;
  const enter = async (texts: Partial<Record<Field, string>>) => {
    for (const [name, text] of Object.entries(texts) as [Field, string][]) {
      await user.clear(field(name));
      if (text) await user.type(field(name), text);
    }
  };
  const result = () => view.container.querySelector('.score-result');
  const total = () => result()?.querySelector('.score-result__score')?.textContent;
  const badges = () =>
    [...view.container.querySelectorAll('.collapsible__badge')].map((b) => b.textContent);
  const messages = () =>
    [...view.container.querySelectorAll('.error-text')].map((m) => m.textContent);
  const header = (title: string) => screen.getByRole('button', { name: new RegExp(escape(title)) });
  return { ...view, user, field, enter, result, total, badges, messages, header };
}

const escape = (text: string) => text.replace(/[()+]/g, '\\$&');

describe('SofaCalculator on opening', () => {
  it('shows the date, six expanded sections with "—" badges, the defaults and no result', () => {
    const { container, field, result, badges, messages } = setup();
    expect(container.firstElementChild).toHaveClass('sofa-calculator');
    expect(screen.getByLabelText('评估日期')).toHaveAttribute('type', 'date');
    expect(
      [...container.querySelectorAll('.collapsible__title')].map((t) => t.textContent),
    ).toEqual(TITLES);
    expect(badges()).toEqual(['—', '—', '—', '—', '—', '—']);
    for (const button of container.querySelectorAll('.collapsible__header')) {
      expect(button).toHaveAttribute('aria-expanded', 'true');
      expect(button.querySelector('.collapsible__arrow')).toHaveTextContent('▼');
    }
    expect(
      Object.fromEntries(Object.keys(LABELS).map((name) => [name, field(name as Field).value])),
    ).toEqual({
      pao2: '',
      fio2: '0.21',
      platelets: '',
      bilirubin: '',
      map: '',
      dopamine: '0',
      epinephrine: '0',
      norepinephrine: '0',
      dobutamine: '0',
      gcs: '15',
      creatinine: '',
      urineOutput: '',
    });
    expect(messages()).toEqual([]);
    expect(result()).toBeNull();
  });

  it.each<[Field, string, string, string, string]>([
    ['pao2', '80-500', '0', '700', '1'],
    ['fio2', '0.21-1.0', '0', '1', '0.01'],
    ['platelets', '50-400', '0', '1000', '1'],
    ['bilirubin', '0.1-20', '0', '30', '0.1'],
    ['map', '40-150', '0', '300', '1'],
    ['dopamine', '0-30', '0', '50', '0.1'],
    ['epinephrine', '0-1', '0', '5', '0.01'],
    ['norepinephrine', '0-1', '0', '5', '0.01'],
    ['dobutamine', '0-20', '0', '30', '0.1'],
    ['gcs', '3-15', '3', '15', '1'],
    ['creatinine', '0.5-15', '0', '30', '0.1'],
    ['urineOutput', '0-5000', '0', '10000', '1'],
  ])(
    '%s is a number field with placeholder %s, %s to %s by %s',
    (name, placeholder, min, max, step) => {
      const { field } = setup();
      expect(field(name)).toHaveAttribute('type', 'number');
      expect(field(name)).toHaveAttribute('placeholder', placeholder);
      expect(field(name)).toHaveAttribute('min', min);
      expect(field(name)).toHaveAttribute('max', max);
      expect(field(name)).toHaveAttribute('step', step);
    },
  );

  it('lays PaO₂ beside FiO₂, creatinine beside urine and the drugs in a grid under MAP', () => {
    const { field } = setup();
    const container = (name: Field) => field(name).closest('.input-group')?.parentElement;
    expect(container('pao2')).toBe(container('fio2'));
    expect(container('pao2')).toHaveClass('sofa-pair');
    expect(container('creatinine')).toBe(container('urineOutput'));
    expect(container('creatinine')).toHaveClass('sofa-pair');
    const drugs = container('dopamine');
    expect(drugs).toHaveClass('sofa-drugs');
    for (const name of ['epinephrine', 'norepinephrine', 'dobutamine'] as const) {
      expect(container(name)).toBe(drugs);
    }
    expect(field('map').compareDocumentPosition(drugs as Node)).toBe(
      Node.DOCUMENT_POSITION_FOLLOWING,
    );
  });
});

describe('SofaCalculator result', () => {
  it('appears with all five required fields and shows every part of the card', async () => {
    const { enter, result, total, badges } = setup();
    await enter(NEAR_NORMAL);

    expect(total()).toBe('1');
    expect(result()).toHaveClass('score-result--panel');
    // The caption sits under the total.
    expect(
      result()?.querySelector('.score-result__line + .score-result__caption'),
    ).toHaveTextContent(/^SOFA评分 \(0-24\)$/);
    const pill = result()?.querySelector('.score-result__level');
    expect(pill).toHaveTextContent(/^正常$/);
    expect(pill).toHaveClass('severity-normal');
    expect(result()?.querySelector('.score-result__fact')).toHaveTextContent(
      /^预计住院病死率<10%$/,
    );
    expect(screen.getByRole('heading', { name: '各器官系统评分' })).toBeInTheDocument();
    const tiles = [...(result()?.querySelectorAll('.sofa-organ') ?? [])];
    expect(
      tiles.map((tile) => [tile.className, ...[...tile.children].map((c) => c.textContent)]),
    ).toEqual([
      ['sofa-organ sofa-organ--score-1', '呼吸系统', '1 分', '轻度低氧血症 (300-399)'],
      ['sofa-organ sofa-organ--score-0', '凝血系统', '0 分', '血小板正常 (≥150)'],
      ['sofa-organ sofa-organ--score-0', '肝脏', '0 分', '胆红素正常 (≤1.2)'],
      ['sofa-organ sofa-organ--score-0', '心血管系统', '0 分', 'MAP ≥ 70 mmHg，无休克'],
      ['sofa-organ sofa-organ--score-0', '中枢神经系统', '0 分', 'GCS 13-15 (轻度意识障碍)'],
      ['sofa-organ sofa-organ--score-0', '肾脏', '0 分', '肌酐正常 (≤1.2)'],
    ]);
    expect(screen.getByText('器官功能基本正常，无明显功能障碍').tagName).toBe('P');
    expect(screen.getByText('参考: Vincent JL, et al. Int Care Med. 1996')).toBeInTheDocument();
    // 80 / 0.21 is 380.95: the badge rounds, the score does not.
    expect(badges()).toEqual([
      '381 (P/F)',
      '150 ×10⁹/L',
      '1.2 mg/dL ≈ 20.5 μmol/L',
      '70 mmHg',
      'GCS 15',
      '1.0 mg/dL ≈ 88 μmol/L',
    ]);
  });

  it.each<[string, Partial<Record<Field, string>>, string, string, string]>([
    [
      'low urine output overrides creatinine',
      { urineOutput: '499' },
      '5',
      '轻度器官功能障碍',
      'mild',
    ],
    ['urine 500 leaves creatinine in force', { urineOutput: '500' }, '1', '正常', 'normal'],
    [
      'a vasopressor and a low GCS',
      { norepinephrine: '0.2', gcs: '8' },
      '6',
      '中度器官功能障碍',
      'moderate',
    ],
    [
      'four failing organs',
      { platelets: '19', gcs: '2', creatinine: '6', fio2: '0.25' },
      '13',
      '重度器官功能障碍',
      'severe',
    ],
    [
      'five failing organs',
      { platelets: '19', gcs: '2', creatinine: '6', norepinephrine: '0.51', bilirubin: '1.95' },
      '19',
      '极重度器官功能障碍',
      'critical',
    ],
  ])('recomputes as fields change: %s', async (_case, changes, score, label, palette) => {
    const { enter, total, result } = setup();
    await enter(NEAR_NORMAL);
    await enter(changes);
    expect(total()).toBe(score);
    const pill = result()?.querySelector('.score-result__level');
    expect(pill).toHaveTextContent(label);
    expect(pill).toHaveClass(`severity-${palette}`);
  });

  it('badges echo the typed texts, and read N/A for the ratio when FiO₂ is 0', async () => {
    const { enter, badges, total } = setup();
    await enter({ ...NEAR_NORMAL, platelets: '150.0', gcs: '14', fio2: '0' });
    expect(badges()).toEqual([
      'N/A (P/F)',
      '150.0 ×10⁹/L',
      '1.2 mg/dL ≈ 20.5 μmol/L',
      '70 mmHg',
      'GCS 14',
      '1.0 mg/dL ≈ 88 μmol/L',
    ]);
    expect(total()).toBe('4');
  });

  it('reads N/A for a ratio too large to be a number', async () => {
    const { enter, badges } = setup();
    await enter({ ...NEAR_NORMAL, pao2: '1e308', fio2: '0.5' });
    expect(badges()[0]).toBe('N/A (P/F)');
  });

  it('badges and result go away when any required field is cleared, even a default one', async () => {
    const { enter, badges, result } = setup();
    await enter(NEAR_NORMAL);
    const refills: Partial<Record<Field, string>> = {
      gcs: '15',
      fio2: '0.21',
      dobutamine: '0',
      pao2: '80',
    };
    for (const [name, text] of Object.entries(refills)) {
      await enter({ [name]: '' });
      expect(result()).toBeNull();
      expect(badges()).toEqual(['—', '—', '—', '—', '—', '—']);
      await enter({ [name]: text });
      expect(result()).not.toBeNull();
    }
  });

  it('the optional urine output and the date are not needed for a result', async () => {
    const { enter, total } = setup();
    fireEvent.input(screen.getByLabelText('评估日期'), { target: { value: '' } });
    await enter({ ...NEAR_NORMAL, urineOutput: '' });
    expect(total()).toBe('1');
  });
});

describe('SofaCalculator range messages', () => {
  it.each<[Field, string, string | null]>([
    ['pao2', '-1', 'PaO₂ 需在 0-700 mmHg'],
    ['pao2', '701', 'PaO₂ 需在 0-700 mmHg'],
    ['pao2', '700', null],
    ['fio2', '0', 'FiO₂ 需在 0-1 之间'],
    ['fio2', '1.01', 'FiO₂ 需在 0-1 之间'],
    ['fio2', '21', 'FiO₂ 需在 0-1 之间'],
    ['fio2', '1', null],
    ['platelets', '1001', '血小板需在 0-1000 ×10⁹/L'],
    ['platelets', '0', null],
    ['bilirubin', '30.1', '胆红素需在 0-30 mg/dL'],
    ['map', '301', 'MAP 需在 0-300 mmHg'],
    ['map', '-5', 'MAP 需在 0-300 mmHg'],
    ['gcs', '2', 'GCS 需在 3-15 分'],
    ['gcs', '16', 'GCS 需在 3-15 分'],
    ['gcs', '3', null],
    ['creatinine', '31', '肌酐需在 0-30 mg/dL'],
    ['dopamine', '-1', null],
    ['norepinephrine', '99', null],
    ['urineOutput', '20000', null],
  ])('%s %s → %s, and the result stays', async (name, text, message) => {
    const { enter, field, messages, total } = setup();
    await enter({ ...NEAR_NORMAL, [name]: text });
    expect(messages()).toEqual(message ? [message] : []);
    expect(field(name).classList.contains('error')).toBe(message !== null);
    if (message)
      expect(field(name).parentElement?.querySelector('.error-text')).toHaveTextContent(message);
    expect(total()).toMatch(/^\d+$/);
  });

  it('scores the value as entered: FiO₂ typed as 21 gives a ratio under 100', async () => {
    const { enter, total, badges } = setup();
    await enter({ ...NEAR_NORMAL, fio2: '21' });
    expect(badges()[0]).toBe('4 (P/F)');
    expect(total()).toBe('4');
  });

  it('a message goes away with the text, without a result being needed', async () => {
    const { enter, messages, result } = setup();
    await enter({ gcs: '2' });
    expect(messages()).toEqual(['GCS 需在 3-15 分']);
    expect(result()).toBeNull();
    await enter({ gcs: '' });
    expect(messages()).toEqual([]);
  });
});

describe('SofaCalculator unit warnings', () => {
  const WARNING = '数值超出常见范围，请确认单位';
  it.each<[Field, string, boolean]>([
    // A creatinine or bilirubin in μmol/L, a PaO₂ in kPa, a drug rate in μg/min.
    ['creatinine', '25', true],
    ['creatinine', '20', false],
    ['creatinine', '0.1', true],
    ['bilirubin', '25', true],
    // Above the top band, 12 mg/dL, a bilirubin is more often one in μmol/L.
    ['bilirubin', '15', true],
    ['bilirubin', '12', false],
    ['pao2', '12', true],
    ['pao2', '20', false],
    ['dopamine', '31', true],
    ['dopamine', '20', false],
    ['epinephrine', '2.5', true],
    ['norepinephrine', '8', true],
    ['norepinephrine', '0.5', false],
    ['dobutamine', '41', true],
    ['platelets', '50', false],
  ])('%s %s: warned %s, the score still shown', async (name, text, warned) => {
    const { enter, field, messages, total } = setup();
    await enter({ ...NEAR_NORMAL, [name]: text });
    const warning = field(name).parentElement?.querySelector('.warning-text');
    expect(warning?.textContent).toBe(warned ? WARNING : undefined);
    expect(field(name).classList.contains('warning')).toBe(warned);
    expect(messages()).toEqual([]);
    expect(total()).toMatch(/^\d+$/);
  });
});

describe('SofaCalculator units as laboratories report them', () => {
  const hint = (name: Field) => field(name).closest('.input-group')?.querySelector('.field-hint');
  const field = (name: Field) => screen.getByLabelText(LABELS[name]) as HTMLInputElement;
  const offer = (name: Field) =>
    field(name).closest('.input-group')?.querySelector('button.unit-offer')?.textContent;

  // Before: what the form showed; after: what it shows now.
  it.each<[string, Partial<Record<Field, string>>, () => unknown, unknown, unknown]>([
    [
      'the bilirubin hint',
      {},
      () => hint('bilirubin')?.textContent,
      undefined,
      '化验单多以μmol/L报告：μmol/L ÷ 17.1 = mg/dL（如17.1 μmol/L＝1.0 mg/dL）',
    ],
    [
      'the creatinine hint',
      {},
      () => hint('creatinine')?.textContent,
      undefined,
      'μmol/L ÷ 88.4 = mg/dL（如106 μmol/L≈1.2 mg/dL）',
    ],
    [
      'the liver badge',
      {},
      () => screen.getAllByText(/mg\/dL/, { selector: '.collapsible__badge' })[0].textContent,
      '1.2 mg/dL',
      '1.2 mg/dL ≈ 20.5 μmol/L',
    ],
    [
      'the kidney badge',
      {},
      () => screen.getAllByText(/mg\/dL/, { selector: '.collapsible__badge' })[1].textContent,
      '1.0 mg/dL',
      '1.0 mg/dL ≈ 88 μmol/L',
    ],
    [
      'a normal bilirubin in μmol/L',
      { bilirubin: '15' },
      () => offer('bilirubin'),
      undefined,
      '按μmol/L换算为 0.9 mg/dL',
    ],
    [
      'a creatinine in μmol/L',
      { creatinine: '98' },
      () => offer('creatinine'),
      undefined,
      '按μmol/L换算为 1.1 mg/dL',
    ],
    [
      'the liver badge of a bilirubin in μmol/L',
      { bilirubin: '15' },
      () => screen.getAllByText(/mg\/dL/, { selector: '.collapsible__badge' })[0].textContent,
      '15 mg/dL',
      '15 mg/dL ≈ 256.5 μmol/L',
    ],
  ])('%s', async (_case, changes, read, _before, after) => {
    const { enter } = setup();
    await enter({ ...NEAR_NORMAL, ...changes });
    expect(read()).toBe(after);
  });

  it('a bilirubin of 15 is asked about, and one press reads it as 15 μmol/L', async () => {
    const { enter, user, result, total } = setup();
    await enter({ ...NEAR_NORMAL, bilirubin: '15' });
    expect(field('bilirubin').parentElement?.querySelector('.warning-text')).toHaveTextContent(
      '数值超出常见范围，请确认单位',
    );
    const liver = () => result()?.querySelectorAll('.sofa-organ__score')[2].textContent;
    expect(liver()).toBe('4 分');
    expect(total()).toBe('5');

    await user.click(screen.getByRole('button', { name: '按μmol/L换算为 0.9 mg/dL' }));
    expect(field('bilirubin').value).toBe('0.9');
    expect(field('bilirubin')).toHaveFocus();
    expect(liver()).toBe('0 分');
    expect(total()).toBe('1');
    expect(screen.queryByRole('button', { name: /^按μmol\/L换算为/ })).toBeNull();
  });

  it('a creatinine of 98 keeps its red range message, offered beside it', async () => {
    const { enter, user, messages, total } = setup();
    await enter({ ...NEAR_NORMAL, creatinine: '98' });
    expect(messages()).toEqual(['肌酐需在 0-30 mg/dL']);
    expect(total()).toBe('5');
    await user.click(screen.getByRole('button', { name: '按μmol/L换算为 1.1 mg/dL' }));
    expect(field('creatinine').value).toBe('1.1');
    expect(messages()).toEqual([]);
    expect(total()).toBe('1');
  });

  it('offers nothing for a value that is no usual one in μmol/L either', async () => {
    const { enter } = setup();
    await enter({ ...NEAR_NORMAL, creatinine: '0.1', bilirubin: '12' });
    expect(screen.queryByRole('button', { name: /^按μmol\/L换算为/ })).toBeNull();
  });

  it('echoes no μmol/L for a value too large to convert', async () => {
    const { enter, badges } = setup();
    await enter({ ...NEAR_NORMAL, creatinine: '1e308' });
    expect(badges()[5]).toBe('1e308 mg/dL');
  });
});

describe('SofaCalculator sections', () => {
  it('collapsing hides only that section, keeps its typed texts and leaves the result', async () => {
    const { enter, header, field, total, container } = setup();
    await enter({ ...NEAR_NORMAL, urineOutput: '499' });
    expect(total()).toBe('5');

    const renal = header('肾脏 (肌酐 + 尿量)');
    await userEvent.click(renal);
    expect(renal).toHaveAttribute('aria-expanded', 'false');
    expect(renal.closest('.collapsible')).toHaveClass('collapsible--collapsed');
    expect(field('creatinine')).not.toBeVisible();
    expect(field('urineOutput')).not.toBeVisible();
    expect(field('pao2')).toBeInTheDocument();
    expect(total()).toBe('5');
    expect(container.querySelectorAll('.collapsible--collapsed')).toHaveLength(1);

    await userEvent.click(renal);
    expect(renal).toHaveAttribute('aria-expanded', 'true');
    expect(field('creatinine').value).toBe('1.0');
    expect(field('urineOutput').value).toBe('499');
    expect(total()).toBe('5');
  });

  it('each click toggles once', async () => {
    const { header } = setup();
    const liver = header('肝脏 (胆红素)');
    const states: (string | null)[] = [];
    for (let click = 0; click < 3; click += 1) {
      await userEvent.click(liver);
      states.push(liver.getAttribute('aria-expanded'));
    }
    expect(states).toEqual(['false', 'true', 'false']);
  });
});

describe('SofaCalculator assessment date', () => {
  it('starts on today’s local date, not the UTC date', () => {
    vi.stubEnv('TZ', 'Asia/Shanghai');
    vi.useFakeTimers({ toFake: ['Date'] });
    // 07:30 on 1 June in Beijing, still 31 May in UTC.
    vi.setSystemTime(new Date('2024-05-31T23:30:00Z'));
    expect(new Date().getUTCDate()).toBe(31);
    expect(new Date().getDate()).toBe(1);

    setup();
    expect(screen.getByLabelText('评估日期')).toHaveValue('2024-06-01');
  });

  it('starts on the local date of a given instant', () => {
    vi.stubEnv('TZ', 'Asia/Shanghai');
    // 04:00 on 2 March in Beijing.
    setup({ initialInput: { assessmentDate: new Date('2024-03-01T20:00:00Z') } });
    expect(screen.getByLabelText('评估日期')).toHaveValue('2024-03-02');
  });

  it('an invalid initial date falls back to today', () => {
    vi.useFakeTimers({ toFake: ['Date'] });
    vi.setSystemTime(new Date(2025, 6, 9, 10));
    setup({ initialInput: { assessmentDate: new Date(Number.NaN) } });
    expect(screen.getByLabelText('评估日期')).toHaveValue('2025-07-09');
  });
});

describe('SofaCalculator initial input and result callback', () => {
  it('writes given numbers in shortest form, keeps the other defaults and reports the result', () => {
    const onResult = vi.fn<(result: SofaResult) => void>();
    const { field, total } = setup({
      initialInput: {
        respiration: { pao2: 90.0, fio2: 0.5 },
        coagulation: { platelets: 120 },
        liver: { bilirubin: 2.5 },
        cardiovascular: { map: 65 },
        renal: { creatinine: 1.0, urineOutput: 800 },
      },
      onResult,
    });
    expect(field('pao2').value).toBe('90');
    expect(field('fio2').value).toBe('0.5');
    expect(field('creatinine').value).toBe('1');
    expect(field('urineOutput').value).toBe('800');
    expect(field('dopamine').value).toBe('0');
    expect(field('gcs').value).toBe('15');
    // Respiration 3 (ratio 180), coagulation 1, liver 2, cardiovascular 1.
    expect(total()).toBe('7');
    expect(onResult).toHaveBeenCalledTimes(1);
    expect(onResult.mock.calls[0][0]).toMatchObject({ totalScore: 7, severityLevel: 'moderate' });
  });

  it('reports each new result and nothing while a required field is missing', async () => {
    const onResult = vi.fn<(result: SofaResult) => void>();
    const { enter } = setup({ onResult });
    await enter({ pao2: '80', platelets: '150', bilirubin: '1.2', map: '70' });
    expect(onResult).not.toHaveBeenCalled();
    await enter({ creatinine: '6' });
    await waitFor(() => expect(onResult.mock.calls.map(([r]) => r.totalScore)).toEqual([5]));
    await enter({ urineOutput: '4' });
    await waitFor(() => expect(onResult.mock.calls.map(([r]) => r.totalScore)).toEqual([5, 5]));
  });
});

describe('SofaCalculator chart note', () => {
  it('copies the total, level and organ points', async () => {
    const { enter, user } = setup();
    await enter({ ...NEAR_NORMAL, urineOutput: '499' });
    await user.click(screen.getByRole('button', { name: '复制结果' }));
    expect(await navigator.clipboard.readText()).toMatch(
      timedNotePattern('SOFA评分 5分（轻度器官功能障碍）：呼吸1 凝血0 肝脏0 循环0 神经0 肾脏4'),
    );
  });
});

describe('SofaCalculator own style block', () => {
  it('is in the form only while the form is shown', () => {
    const { container, unmount } = setup();
    const style = container.querySelector('.sofa-calculator > style');
    expect(style?.textContent).toContain('.sofa-calculator .sofa-organs');
    unmount();
    expect(document.querySelectorAll('style')).toHaveLength(0);
  });
});
