import type { Form } from '../results.fixture';
import type { NamedState, ScreenNames } from './names';
import { literal } from './patterns';

const FIELDS = {
  urea: 'U - Urea（血尿素氮，mmol/L）',
  rate: 'R - Respiratory rate（呼吸频率，次/分）',
  systolic: '收缩压（mmHg）',
  diastolic: '舒张压（mmHg）',
  age: '65 - Age（年龄）',
} as const;

type Values = Readonly<Record<keyof typeof FIELDS, string>>;

/** Every value on the scoring side of its threshold: no point from any of them. */
const UNREMARKABLE: Values = { urea: '5', rate: '18', systolic: '120', diastolic: '80', age: '50' };

const CONFUSION = '有新出现的意识模糊/定向障碍 (+1)';

async function enter(form: Form, values: Partial<Values>) {
  for (const [field, value] of Object.entries(values))
    await form.num(FIELDS[field as keyof Values], value);
}

const PLACEHOLDERS = [
  '≤7 mmol/L 为0分，>7为1分',
  '<30 为0分，≥30 为1分',
  '收缩压 mmHg',
  '舒张压 mmHg',
  '<65岁 为0分，≥65岁 为1分',
];

/** Each class from the lowest, at a score that reaches it; very high both at 4 and at 5. */
const SCORES = [
  { score: 0, confusion: false, values: {}, level: 'low', riskText: '低危' },
  { score: 2, confusion: true, values: { urea: '7.1' }, level: 'moderate', riskText: '中危' },
  {
    score: 3,
    confusion: true,
    values: { urea: '7.1', age: '65' },
    level: 'high',
    riskText: '高危',
  },
  {
    score: 4,
    confusion: true,
    values: { urea: '7.1', age: '65', rate: '30' },
    level: 'very_high',
    riskText: '极高危',
  },
  {
    score: 5,
    confusion: true,
    values: { urea: '7.1', age: '65', rate: '30', systolic: '89', diastolic: '61' },
    level: 'very_high',
    riskText: '极高危',
  },
] as const satisfies readonly {
  score: number;
  confusion: boolean;
  values: Partial<Values>;
  level: string;
  riskText: string;
}[];

const CLASS_TEXTS: Readonly<Record<string, { mortality: string; advice: string }>> = {
  low: { mortality: '0.6-2.7%', advice: '可考虑门诊治疗' },
  moderate: { mortality: '约6.8%', advice: '建议住院治疗' },
  high: { mortality: '约14.0%', advice: '需要住院治疗，可能需要ICU' },
  very_high: { mortality: '约27.8%', advice: '需住院治疗，建议ICU监护' },
};

/** Values that remove a shown result: each outside its field's range, or one field cleared. */
const WITHHELD = [
  { field: 'rate', value: '101' },
  { field: 'rate', value: '-1' },
  { field: 'systolic', value: '301' },
  { field: 'diastolic', value: '201' },
  { field: 'age', value: '121' },
  { field: 'age', value: '-1' },
  { field: 'age', value: '' },
] as const satisfies readonly { field: keyof Values; value: string }[];

export const curb65Names: ScreenNames = {
  route: '/calc/curb65',
  ready: '.curb65-calculator',
  states: [
    {
      state: 'opened',
      names: [
        { name: '.curb65-calculator > .input-group', count: 5 },
        { name: '.input-group #confusion[type="checkbox"]:not(:checked)', count: 1 },
        ...PLACEHOLDERS.map((placeholder) => ({
          name: `.input-group [placeholder="${placeholder}"]`,
          count: 1,
        })),
        { name: '.result-section', count: 0 },
        { name: '.error-text', count: 0 },
      ],
    },
    ...SCORES.map(({ score, confusion, values, level, riskText }): NamedState => {
      const { mortality, advice } = CLASS_TEXTS[level];
      return {
        state: `score ${score}, ${riskText}`,
        steps: async (form) => {
          if (confusion) await form.tick(CONFUSION);
          await enter(form, { ...UNREMARKABLE, ...values });
          await form.see(riskText);
        },
        names: [
          { name: '.curb65-calculator .result-section', count: 1 },
          {
            name: '.result-section',
            text: new RegExp(
              `^${score}\\s*/ 5\\s*${riskText}\\s*30天死亡率\\s*${literal(mortality)}\\s*住院决策建议\\s*${literal(advice)}\\s*参考：CURB-65 Score - `,
            ),
          },
          { name: '.result-risk', count: 1 },
          { name: `.result-section .result-risk.risk-${level}`, text: riskText },
        ],
      };
    }),
    ...WITHHELD.map(({ field, value }): NamedState => ({
      state: value ? `${field} ${value} withholds the result` : `${field} cleared`,
      steps: async (form) => {
        await enter(form, UNREMARKABLE);
        await form.see('低危');
        await form.num(FIELDS[field], value);
        await form.main.getByText('低危', { exact: true }).waitFor({ state: 'hidden' });
      },
      names: [
        { name: '.result-section', count: 0 },
        { name: '.result-risk', count: 0 },
        { name: '.error-text', count: 0 },
      ],
    })),
    {
      state: 'negative urea is scored',
      steps: async (form) => {
        await enter(form, { ...UNREMARKABLE, urea: '-3' });
        await form.see('低危');
      },
      names: [
        { name: '.result-section .result-risk.risk-low', text: '低危' },
        { name: '.error-text', count: 0 },
      ],
    },
  ],
};
