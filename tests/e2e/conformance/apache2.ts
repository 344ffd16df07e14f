import type { Form } from '../results.fixture';
import type { NamedState, ScreenNames } from './names';
import { literal } from './patterns';

type Entry = readonly [label: string, value: string];

const AGE = '年龄 (岁)';
const SODIUM = '血钠 (mEq/L)';

/** Readings that score 0 on every parameter; FiO₂ 0.6 takes the ratio branch (300 / 0.6 = 500). */
const NORMAL: readonly Entry[] = [
  ['体温 (°C)', '37'],
  ['心率 (次/分)', '80'],
  ['收缩压 (mmHg)', '110'],
  ['舒张压 (mmHg)', '70'],
  ['呼吸频率 (次/分)', '16'],
  ['FiO₂ (0-1)', '0.6'],
  ['PaO₂ (mmHg)', '300'],
  ['动脉血pH', '7.4'],
  [SODIUM, '140'],
  ['血钾 (mEq/L)', '4'],
  ['肌酐 (mg/dL)', '1.0'],
  ['红细胞压积 (%)', '40'],
  ['白细胞 (×10³/mm³)', '8'],
  ['GCS评分 (3-15)', '15'],
];

/** The twelve parameters in the card's order, each with its caption and the readings that score 4. */
const PARAMETERS: readonly { caption: string; worst: readonly Entry[] }[] = [
  { caption: '体温:', worst: [['体温 (°C)', '29']] },
  {
    caption: 'MAP:',
    worst: [
      ['收缩压 (mmHg)', '200'],
      ['舒张压 (mmHg)', '140'],
    ],
  },
  { caption: '心率:', worst: [['心率 (次/分)', '180']] },
  { caption: '呼吸:', worst: [['呼吸频率 (次/分)', '50']] },
  { caption: '氧合:', worst: [['PaO₂ (mmHg)', '50']] },
  { caption: 'pH:', worst: [['动脉血pH', '7.7']] },
  { caption: '血钠:', worst: [[SODIUM, '180']] },
  { caption: '血钾:', worst: [['血钾 (mEq/L)', '7']] },
  { caption: '肌酐:', worst: [['肌酐 (mg/dL)', '3.5']] },
  { caption: 'HCT:', worst: [['红细胞压积 (%)', '60']] },
  { caption: 'WBC:', worst: [['白细胞 (×10³/mm³)', '40']] },
  { caption: 'GCS:', worst: [['GCS评分 (3-15)', '6']] },
];

const AGES = { 30: 0, 45: 2, 75: 6 } as const;
const CHRONIC = {
  无慢性疾病: 0,
  急诊手术: 5,
  内科患者: 5,
} as const;

interface Patient {
  /** How many parameters, from the first, score 4; the rest score 0. */
  worst: number;
  age: keyof typeof AGES;
  chronic: keyof typeof CHRONIC;
  rate: string;
  percent: string;
}

async function enter(form: Form, { worst, age, chronic }: Patient) {
  const entries: readonly Entry[] = [
    [AGE, String(age)],
    ...NORMAL,
    ...PARAMETERS.slice(0, worst).flatMap((parameter) => parameter.worst),
  ];
  for (const [label, value] of entries) await form.num(label, value);
  await form.press(chronic, /^慢性健康状况/);
}

/** The source line: the first author's surname and initials, et al., the journal and the year. */
const REFERENCE = '参考: [A-Z][a-z]+ [A-Z]+,? et al\\.,? Crit Care Med\\.?,? 1985';

/** The result card read top to bottom: score line, breakdown, mortality, parameter grid, source. */
function card(patient: Patient): RegExp {
  const aps = 4 * patient.worst;
  const agePoints = AGES[patient.age];
  const chronicPoints = CHRONIC[patient.chronic];
  const parameters = PARAMETERS.map(
    ({ caption }, index) => `${caption}${index < patient.worst ? 4 : 0}`,
  ).join('');
  const text =
    `APACHE II${aps + agePoints + chronicPoints}/ 71` +
    `急性生理学评分 (APS)${aps}年龄得分${agePoints}慢性健康得分${chronicPoints}` +
    `预估住院死亡率${patient.rate}约 ${patient.percent}%` +
    `参数评分详情${parameters}`;
  return new RegExp(`^${literal(text)}${REFERENCE}`);
}

/** One patient in each mortality band, at the bounds the bands meet on where it can. */
const PATIENTS: readonly Patient[] = [
  { worst: 1, age: 30, chronic: '无慢性疾病', rate: '<1%', percent: '0.5' },
  { worst: 0, age: 30, chronic: '急诊手术', rate: '1-2%', percent: '1.5' },
  { worst: 1, age: 75, chronic: '无慢性疾病', rate: '2-6%', percent: '4' },
  { worst: 1, age: 75, chronic: '内科患者', rate: '7-16%', percent: '11' },
  { worst: 5, age: 30, chronic: '无慢性疾病', rate: '15-40%', percent: '25' },
  { worst: 5, age: 30, chronic: '急诊手术', rate: '30-55%', percent: '42' },
  { worst: 6, age: 75, chronic: '无慢性疾病', rate: '45-70%', percent: '55' },
  { worst: 6, age: 75, chronic: '内科患者', rate: '55-80%', percent: '65' },
  { worst: 10, age: 30, chronic: '无慢性疾病', rate: '65-85%', percent: '75' },
  { worst: 12, age: 75, chronic: '无慢性疾病', rate: '75-95%', percent: '85' },
  { worst: 12, age: 45, chronic: '内科患者', rate: '>90%', percent: '92' },
];

/** The patient of the lowest band. */
const LOWEST: Patient = PATIENTS[0];

/** Each field's message, reached with one value just outside its range; every one withholds the result. */
const RANGE_MESSAGES: readonly { entry: Entry; message: string }[] = [
  { entry: [AGE, '121'], message: '年龄需在0-120岁之间' },
  { entry: ['体温 (°C)', '46'], message: '体温需在20-45°C之间' },
  { entry: ['心率 (次/分)', '301'], message: '心率需在0-300次/分之间' },
  { entry: ['收缩压 (mmHg)', '301'], message: '收缩压需在0-300mmHg之间' },
  { entry: ['舒张压 (mmHg)', '201'], message: '舒张压需在0-200mmHg之间' },
  { entry: ['呼吸频率 (次/分)', '101'], message: '呼吸频率需在0-100次/分之间' },
  { entry: ['FiO₂ (0-1)', '1.5'], message: 'FiO2需在0-1之间' },
  { entry: ['PaO₂ (mmHg)', '801'], message: 'PaO2需在0-800mmHg之间' },
  { entry: ['动脉血pH', '6.4'], message: 'pH需在6.5-8.5之间' },
  { entry: [SODIUM, '260'], message: '血钠需在50-250mEq/L之间' },
  { entry: ['血钾 (mEq/L)', '0.5'], message: '血钾需在1-10mEq/L之间' },
  { entry: ['肌酐 (mg/dL)', '0.05'], message: '肌酐需在0.1-15mg/dL之间' },
  { entry: ['红细胞压积 (%)', '81'], message: '红细胞压积需在5-80%之间' },
  { entry: ['白细胞 (×10³/mm³)', '0.05'], message: '白细胞需在0.1-100×10³/mm³之间' },
  { entry: ['GCS评分 (3-15)', '2'], message: 'GCS需在3-15分之间' },
];

/** The grey hints, top to bottom: chronic health, FiO₂, creatinine, haematocrit, GCS. */
const HINTS = [
  '仅适用于入院前已有严重器官功能不全（如肝硬化、NYHA IV级心衰、严重慢阻肺、长期透析）或免疫抑制者；无此类病史请选“无慢性疾病”',
  '如 0.5 表示 50%',
  'μmol/L ÷ 88.4 = mg/dL',
  '如0.42 L/L请填42',
  '睁眼(1-4) + 语言(1-5) + 运动(1-6)',
];

/** Values as laboratories here report them, each offered in the field's own unit. */
const OTHER_UNITS: readonly { entry: Entry; message: string; offer: string }[] = [
  {
    entry: ['肌酐 (mg/dL)', '98'],
    message: '肌酐需在0.1-15mg/dL之间',
    offer: '按μmol/L换算为 1.1 mg/dL',
  },
  {
    entry: ['红细胞压积 (%)', '0.42'],
    message: '红细胞压积需在5-80%之间',
    offer: '按L/L换算为 42%',
  },
];

/** The lowest band's result on show, which the next steps change. */
async function fromResult(form: Form) {
  await enter(form, LOWEST);
  await form.see(LOWEST.rate);
}

export const apache2Names: ScreenNames = {
  route: '/calc/apache2',
  ready: '.apache2-calculator',
  states: [
    {
      state: 'opened',
      names: [
        { name: '.apache2-calculator', count: 1 },
        { name: '.result-section', count: 0 },
        { name: '.error-text', count: 0 },
        { name: '.apache2-calculator .field-hint', texts: HINTS },
        { name: '.unit-offer', count: 0 },
      ],
    },
    ...PATIENTS.map((patient): NamedState => ({
      state: `mortality ${patient.rate}`,
      steps: async (form) => {
        await enter(form, patient);
        await form.see(patient.rate);
      },
      names: [
        { name: '.apache2-calculator .result-section', count: 1, text: card(patient) },
        { name: '.error-text', count: 0 },
      ],
    })),
    ...RANGE_MESSAGES.map(({ entry: [label, value], message }): NamedState => ({
      state: message,
      steps: async (form) => {
        await fromResult(form);
        await form.num(label, value);
        await form.see(message);
      },
      names: [
        { name: '.error-text', texts: [message] },
        { name: '.result-section', count: 0 },
      ],
    })),
    ...OTHER_UNITS.map(({ entry: [label, value], message, offer }): NamedState => ({
      state: offer,
      steps: async (form) => {
        await fromResult(form);
        await form.num(label, value);
        await form.see(offer);
      },
      names: [
        { name: '.error-text', texts: [message] },
        { name: '.input-group .unit-offer', texts: [offer] },
        { name: '.result-section', count: 0 },
      ],
    })),
    {
      state: 'a field cleared',
      steps: async (form) => {
        await fromResult(form);
        await form.num(SODIUM, '');
        await form.main.getByText('预估住院死亡率', { exact: true }).waitFor({ state: 'detached' });
      },
      names: [
        { name: '.result-section', count: 0 },
        { name: '.error-text', count: 0 },
      ],
    },
    {
      state: 'a section collapsed',
      steps: async (form) => {
        await fromResult(form);
        await form.press(/^实验室指标/);
        await form.main.getByRole('button', { name: /^实验室指标/, expanded: false }).waitFor();
      },
      names: [{ name: '.result-section', count: 1, text: card(LOWEST) }],
    },
  ],
};
