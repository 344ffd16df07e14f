import type { Form } from '../results.fixture';
import type { NamedState, ScreenNames } from './names';
import { literal } from './patterns';

interface Entry {
  readonly gender?: '男性' | '女性';
  readonly ideal?: boolean;
  readonly age?: string;
  readonly weight?: string;
  readonly height?: string;
  readonly creatinine?: string;
}

async function enter(form: Form, { gender, ideal, age, weight, height, creatinine }: Entry) {
  if (gender) await form.press(gender, '性别');
  if (ideal) await form.press('理想体重(IBW)', '体重类型');
  for (const [label, value] of [
    ['年龄', age],
    [ideal ? '实际体重(参考)' : '体重', weight],
    ['身高', height],
    ['血肌酐', creatinine],
  ] as const) {
    if (value !== undefined) await form.num(label, value);
  }
}

const ACTUAL_LABELS = ['年龄*(岁)', '性别*', '体重类型*', '体重*(kg)', '血肌酐*', '血肌酐单位*'];
const IDEAL_LABELS = [
  '年龄*(岁)',
  '性别*',
  '体重类型*',
  '实际体重(参考)*(kg)',
  '身高*(cm)',
  '血肌酐*',
  '血肌酐单位*',
];
const OPTIONS = ['男性', '女性', '实际体重', '理想体重(IBW)', 'mg/dL', 'μmol/L'];

/** One clearance in each stage, worked by the formula. */
const STAGES = [
  {
    entry: { age: '40', weight: '80', creatinine: '0.8' },
    ccr: '138.9',
    stage: 'G1',
    bound: 90,
    category: '肾功能正常或增高',
    interpretation: '肾功能正常，鼓励健康生活方式，定期体检。',
  },
  {
    entry: { age: '65', weight: '70', creatinine: '1.2' },
    ccr: '60.8',
    stage: 'G2',
    bound: 60,
    category: '肾功能轻度下降',
    interpretation: '肾功能轻度下降，需定期监测肾功能，评估肾毒性药物使用。',
  },
  {
    entry: { gender: '女性', age: '65', weight: '70', creatinine: '1.2' },
    ccr: '51.6',
    stage: 'G3a',
    bound: 30,
    category: '肾功能轻中度下降',
    interpretation: '肾功能中度下降，需积极控制血压、血糖等危险因素，避免肾毒性物质。',
  },
  {
    entry: { gender: '女性', age: '78', weight: '52', creatinine: '2.4' },
    ccr: '15.9',
    stage: 'G4',
    bound: 15,
    category: '肾功能重度下降',
    interpretation: '肾功能严重下降，需积极准备肾脏替代治疗（透析或移植）。',
  },
  {
    entry: { age: '80', weight: '50', creatinine: '5' },
    ccr: '8.3',
    stage: 'G5',
    bound: 0,
    category: '肾衰竭',
    interpretation: '肾衰竭期，需立即开始肾脏替代治疗评估。',
  },
] as const satisfies readonly {
  entry: Entry;
  ccr: string;
  stage: string;
  bound: number;
  category: string;
  interpretation: string;
}[];

const VALID: Entry = { age: '65', weight: '70', creatinine: '1.2' };

/** Each range message, with every other field valid. */
const MESSAGES = [
  { entry: { ...VALID, age: '17' }, message: '年龄需在18-120岁之间' },
  { entry: { ...VALID, age: '121' }, message: '年龄需在18-120岁之间' },
  { entry: { ...VALID, weight: '19.9' }, message: '体重需在20-300kg之间' },
  { entry: { ...VALID, creatinine: '0' }, message: '血肌酐需大于0' },
  { entry: { ...VALID, ideal: true, height: '99' }, message: '身高需在100-250cm之间' },
] as const satisfies readonly { entry: Entry; message: string }[];

export const creatinineNames: ScreenNames = {
  route: '/calc/creatinine',
  ready: '.creatinine-calculator',
  states: [
    {
      state: 'opened',
      names: [
        { name: '.creatinine-calculator .input-field:visible', count: ACTUAL_LABELS.length },
        { name: '.input-field .input-field__label:visible', texts: ACTUAL_LABELS },
        { name: '.input-field__label .input-field__required:visible', count: 6 },
        { name: '.input-field__required', text: '*' },
        { name: '.input-field__unit:visible', texts: ['(岁)', '(kg)'] },
        { name: '.input-field__input:visible', count: 3 },
        { name: '.input-field__input[placeholder="请输入年龄"]', count: 1 },
        { name: '.input-field__input[placeholder="请输入体重"]', count: 1 },
        { name: '.input-field__input[placeholder="请输入血肌酐值"]', count: 1 },
        { name: '.input-field .input-field__option', texts: OPTIONS },
        { name: '.input-field__option--active', texts: ['男性', '实际体重', 'mg/dL'] },
        { name: '.input-field--error', count: 0 },
        { name: '.input-field__error', count: 0 },
        { name: '.result-display', count: 0 },
        { name: '.stage-active', count: 0 },
        { name: '.creatinine-unit-check', count: 0 },
      ],
    },
    {
      state: 'ideal weight',
      steps: async (form) => {
        await enter(form, { ideal: true });
        await form.main.getByRole('spinbutton', { name: /^身高/ }).waitFor();
      },
      names: [
        { name: '.input-field .input-field__label:visible', texts: IDEAL_LABELS },
        { name: '.input-field__label .input-field__required:visible', count: 7 },
        { name: '.input-field__unit:visible', texts: ['(岁)', '(kg)', '(cm)'] },
        { name: '.input-field__input[placeholder="用于参考，实际使用IBW"]', count: 1 },
        { name: '.input-field__input[placeholder="用于计算理想体重"]:visible', count: 1 },
        { name: '.input-field__option--active', texts: ['男性', '理想体重(IBW)', 'mg/dL'] },
      ],
    },
    ...STAGES.map(({ entry, ccr, stage, bound, category, interpretation }): NamedState => ({
      state: `${ccr} mL/min, ${stage}`,
      steps: async (form) => {
        await enter(form, entry);
        await form.see(`${stage}: ${category}`);
      },
      names: [
        { name: '.creatinine-calculator .result-display', count: 1 },
        { name: '.result-display .result-display__title', text: '肌酐清除率结果' },
        {
          name: '.result-display__main .result-display__value',
          text: new RegExp(`^${literal(ccr)}`),
        },
        { name: '.result-display__value .result-display__unit', text: 'mL/min' },
        { name: '.result-display__category', text: `${stage}: ${category}` },
        { name: '.result-display__interpretation', text: `临床解读：${interpretation}` },
        { name: '.result-display__reference', text: /^参考来源：\S/ },
        { name: '.stage-active', count: 1 },
        {
          name: '.stage-active',
          text: new RegExp(`^${stage}\\s*≥${bound} mL/min\\s*${category}$`),
        },
        { name: '.input-field__error', count: 0 },
      ],
    })),
    {
      state: 'creatinine in μmol/L',
      steps: async (form) => {
        await enter(form, { age: '65', weight: '70', creatinine: '80' });
        await form.press('μmol/L', '血肌酐单位');
        await form.see('G2: 肾功能轻度下降');
      },
      names: [
        { name: '.input-field__option--active', texts: ['男性', '实际体重', 'μmol/L'] },
        { name: '.result-display__value', text: /^81(?!\d)/ },
        { name: '.stage-active', text: /^G2/ },
      ],
    },
    {
      state: 'a creatinine in μmol/L typed under mg/dL',
      steps: async (form) => {
        await enter(form, { ...VALID, creatinine: '98' });
        await form.see('按μmol/L计算');
      },
      names: [
        { name: '.input-field--warning .input-field__input', count: 1 },
        { name: '.input-field__warning', count: 0 },
        { name: '.creatinine-unit-check', count: 1 },
        { name: '.creatinine-unit-check__text', text: '数值超出常见范围，请确认单位' },
        { name: '.creatinine-unit-check__switch', text: '按μmol/L计算' },
        { name: '.creatinine-unit-check + .creatinine-result', count: 1 },
        { name: '.result-display__value', text: /^0\.7(?!\d)/ },
      ],
    },
    {
      state: 'a creatinine in μmol/L, switched to μmol/L',
      steps: async (form) => {
        await enter(form, { ...VALID, creatinine: '98' });
        await form.press('按μmol/L计算');
        await form.see('G2: 肾功能轻度下降');
      },
      names: [
        { name: '.input-field__option--active', texts: ['男性', '实际体重', 'μmol/L'] },
        { name: '.input-field--warning', count: 0 },
        { name: '.creatinine-unit-check', count: 0 },
        { name: '.result-display__value', text: /^65\.7(?!\d)/ },
      ],
    },
    ...MESSAGES.map(({ entry, message }): NamedState => ({
      state: message + (entry.ideal ? ' (ideal weight)' : ` (${Object.values(entry).join(', ')})`),
      steps: async (form) => {
        await enter(form, entry);
        await form.see(message);
      },
      names: [
        { name: '.input-field.input-field--error', count: 1 },
        { name: '.input-field--error .input-field__input', count: 1 },
        { name: '.input-field__error', texts: [message] },
        { name: '.result-display', count: 0 },
      ],
    })),
    {
      state: 'a height out of range is not read by measured weight',
      steps: async (form) => {
        await enter(form, { ...VALID, ideal: true, height: '99' });
        await form.see('身高需在100-250cm之间');
        await form.press('实际体重', '体重类型');
        await form.see('G2: 肾功能轻度下降');
      },
      names: [
        { name: '.input-field--error', count: 0 },
        { name: '.input-field__error', count: 0 },
        { name: '.result-display', count: 1 },
      ],
    },
    {
      state: 'a cleared field',
      steps: async (form) => {
        await enter(form, { age: '17' });
        await form.see('年龄需在18-120岁之间');
        await form.num('年龄', '');
        await form.main
          .getByText('年龄需在18-120岁之间', { exact: true })
          .waitFor({ state: 'hidden' });
      },
      names: [
        { name: '.input-field--error', count: 0 },
        { name: '.input-field__error', count: 0 },
        { name: '.result-display', count: 0 },
      ],
    },
  ],
};
