import type { Form } from '../results.fixture';
import type { NamedState, ScreenNames } from './names';
import { containsInOrder } from './patterns';

const ROOT = '.unit-convert-page';
const ACTIVE_TAB = '.unit-convert-page .unit-convert-page__tab--active';

/** The screen's text holds these pieces in this order, blanks allowed between them. */

/** The screen's text holds no result's formula line. */
const NO_RESULT = /^(?![\s\S]*换算公式)/;

interface Conversion {
  readonly tab: string;
  readonly value: string;
  readonly from: string;
  readonly to: string;
  readonly output: string;
  readonly formula: string;
}

// One conversion per tab, and a unit converted to itself.
const CONVERSIONS: readonly Conversion[] = [
  {
    tab: '血糖',
    value: '5.5',
    from: 'mmol/L',
    to: 'mg/dL',
    output: '99.1',
    formula: 'mg/dL = mmol/L × 18.018',
  },
  {
    tab: '肌酐',
    value: '100',
    from: 'μmol/L',
    to: 'mg/dL',
    output: '1.13',
    formula: 'mg/dL = μmol/L ÷ 88.42',
  },
  {
    tab: 'BUN',
    value: '5',
    from: 'mmol/L',
    to: 'mg/dL',
    output: '14',
    formula: 'mg/dL = mmol/L × 2.8',
  },
  {
    tab: '胆固醇',
    value: '5.2',
    from: 'mmol/L',
    to: 'mg/dL',
    output: '201.08',
    formula: 'mg/dL = mmol/L × 38.67',
  },
  { tab: '体温', value: '37', from: '℃', to: '℉', output: '98.6', formula: '℉ = ℃ × 1.8 + 32' },
  {
    tab: '血气(pO2/pCO2)',
    value: '40',
    from: 'mmHg',
    to: 'kPa',
    output: '5.32',
    formula: 'kPa = mmHg × 0.133',
  },
  {
    tab: '血糖',
    value: '5.555',
    from: 'mmol/L',
    to: 'mmol/L',
    output: '5.56',
    formula: 'mg/dL = mmol/L × 18.018',
  },
];

async function convert(form: Form, { tab, value, from, to, output }: Conversion) {
  await form.press(tab);
  await form.num('数值', value);
  await form.main.getByRole('combobox', { name: '从' }).selectOption({ label: from });
  await form.main.getByRole('combobox', { name: '到' }).selectOption({ label: to });
  await form.see(output);
}

const glucose = CONVERSIONS[0];

export const standaloneUnitConvertNames: ScreenNames = {
  route: '/unit-convert',
  ready: ROOT,
  states: [
    {
      state: 'opened',
      names: [
        { name: ROOT, count: 1 },
        {
          name: ROOT,
          text: containsInOrder(
            '← 返回',
            '检验单位换算',
            ...['血糖', '肌酐', 'BUN', '胆固醇', '体温', '血气(pO2/pCO2)'],
            '数值',
            '从',
            '选择单位',
          ),
        },
        { name: ROOT, text: containsInOrder('⇄', '到', '选择单位') },
        { name: ROOT, text: containsInOrder('相关计算器', 'BMI计算器') },
        { name: ROOT, text: NO_RESULT },
        { name: ACTIVE_TAB, texts: ['血糖'] },
        { name: `${ROOT} input[placeholder="输入数值"]`, count: 1 },
      ],
    },
    ...CONVERSIONS.map((conversion): NamedState => ({
      state: `${conversion.tab} ${conversion.value} ${conversion.from} → ${conversion.to}`,
      steps: (form) => convert(form, conversion),
      names: [
        { name: ACTIVE_TAB, texts: [conversion.tab] },
        {
          name: ROOT,
          text: containsInOrder(
            conversion.output,
            conversion.to,
            `换算公式: ${conversion.formula}`,
          ),
        },
      ],
    })),
    {
      state: 'value emptied',
      steps: async (form) => {
        await convert(form, glucose);
        await form.num('数值', '');
      },
      names: [{ name: ROOT, text: containsInOrder(glucose.output, glucose.to, '换算公式') }],
    },
    {
      state: 'another tab chosen',
      steps: async (form) => {
        await convert(form, glucose);
        await form.press('肌酐');
      },
      names: [
        { name: ACTIVE_TAB, texts: ['肌酐'] },
        { name: ROOT, text: NO_RESULT },
      ],
    },
  ],
};
