import type { NamedState, ScreenNames } from './names';

const TABS = ['血糖', '肌酐', '血尿素氮', '胆固醇', '体温', '血气', '血pH'];

interface Conversion {
  readonly tab: string;
  readonly value: string;
  /** Whether "⇄" is pressed before the value is typed. */
  readonly swapped?: boolean;
  /** The units the two menus show, input side first. */
  readonly units: readonly [string, string];
  readonly output: string;
}

// One conversion per category from its default units, the swap and a negative value.
const CONVERSIONS: readonly Conversion[] = [
  { tab: '血糖', value: '5.5', units: ['mmol/L', 'mg/dL'], output: '99.1' },
  { tab: '血糖', value: '5.5', swapped: true, units: ['mg/dL', 'mmol/L'], output: '0.31' },
  { tab: '血糖', value: '-5', units: ['mmol/L', 'mg/dL'], output: '-90.09' },
  { tab: '肌酐', value: '100', units: ['μmol/L', 'mg/dL'], output: '1.13' },
  { tab: '肌酐', value: '1.2', swapped: true, units: ['mg/dL', 'μmol/L'], output: '106.1' },
  { tab: '血尿素氮', value: '5', units: ['mmol/L', 'mg/dL'], output: '14' },
  { tab: '胆固醇', value: '5.2', units: ['mmol/L', 'mg/dL'], output: '201.08' },
  { tab: '体温', value: '37', units: ['℃', '℉'], output: '98.6' },
  { tab: '体温', value: '100', swapped: true, units: ['℉', '℃'], output: '37.8' },
  { tab: '体温', value: '-40', units: ['℃', '℉'], output: '-40' },
  { tab: '血气', value: '40', units: ['mmHg', 'kPa'], output: '5.32' },
  { tab: '血气', value: '10', swapped: true, units: ['kPa', 'mmHg'], output: '75.19' },
  { tab: '血pH', value: '7.35', units: ['pH', 'pH'], output: '7.35' },
];

const TABLE = [
  { category: '血糖', from: 'mmol/L', to: 'mg/dL', factor: '×18.018' },
  { category: '肌酐', from: 'μmol/L', to: 'mg/dL', factor: '÷88.42' },
  { category: '血尿素氮', from: 'mmol/L', to: 'mg/dL', factor: '×2.8' },
  { category: '胆固醇', from: 'mmol/L', to: 'mg/dL', factor: '×38.67' },
  { category: '血气', from: 'mmHg', to: 'kPa', factor: '×0.133' },
  { category: '体温', from: '℃', to: '℉', factor: '×1.8+32' },
];

const CHOSEN_UNITS = '.unit-convert-calculator .input-group .unit-select option:checked';
const RESULT_BOX = '.unit-convert-calculator .input-row .input-group .result-display';

export const unitConvertNames: ScreenNames = {
  route: '/calc/unit-convert',
  ready: '.unit-convert-calculator',
  states: [
    {
      state: 'opened',
      names: [
        { name: '.unit-convert-calculator .category-tabs .tab', texts: TABS },
        { name: '.category-tabs .tab.active', texts: ['血糖'] },
        // Its factors follow standards, not a scale.
        { name: '.evidence .collapsible__badge', text: '与原始标准有2处差异' },
        { name: '.unit-convert-calculator .input-section .input-row .input-group', count: 2 },
        { name: '.input-row .input-group label', texts: ['数值', '结果'] },
        { name: '.input-group input[placeholder="请输入数值"]', count: 1 },
        { name: '.input-group .unit-select', count: 2 },
        { name: CHOSEN_UNITS, texts: ['mmol/L', 'mg/dL'] },
        { name: '.input-row .swap-btn[title="交换单位"]', text: '⇄' },
        { name: RESULT_BOX, text: '—' },
        { name: '.unit-convert-calculator .table-section .table-toggle', text: '显示换算表' },
        { name: '.conversion-table', count: 0 },
      ],
    },
    ...CONVERSIONS.map(({ tab, value, swapped, units, output }): NamedState => ({
      state: `${tab} ${value} ${units[0]} → ${output} ${units[1]}`,
      steps: async (form) => {
        await form.press(tab, '换算类别');
        if (swapped) await form.press('交换单位');
        await form.num('数值', value);
        await form.see(output);
      },
      names: [
        { name: '.category-tabs .tab.active', texts: [tab] },
        { name: CHOSEN_UNITS, texts: units },
        { name: RESULT_BOX, text: output },
      ],
    })),
    {
      state: 'input side takes the result side unit',
      steps: async (form) => {
        await form.main.getByRole('combobox', { name: '原单位' }).selectOption('mg/dL');
      },
      names: [{ name: CHOSEN_UNITS, texts: ['mg/dL', 'mmol/L'] }],
    },
    {
      state: 'chosen tab pressed again',
      steps: async (form) => {
        await form.press('体温', '换算类别');
        await form.press('交换单位');
        await form.num('数值', '100');
        await form.see('37.8');
        await form.press('体温', '换算类别');
        await form.see('—');
      },
      names: [
        { name: '.category-tabs .tab.active', texts: ['体温'] },
        { name: CHOSEN_UNITS, texts: ['℃', '℉'] },
        { name: RESULT_BOX, text: '—' },
      ],
    },
    {
      state: 'table shown',
      steps: async (form) => {
        await form.press('显示换算表');
        await form.see('隐藏换算表');
      },
      names: [
        { name: '.table-section .table-toggle', text: '隐藏换算表' },
        { name: '.table-section .conversion-table', count: 1 },
        { name: '.conversion-table th', texts: ['类别', '从', '到', '换算公式'] },
        { name: '.conversion-table .td-category', texts: TABLE.map((row) => row.category) },
        { name: '.conversion-table td:nth-child(2)', texts: TABLE.map((row) => row.from) },
        { name: '.conversion-table td:nth-child(3)', texts: TABLE.map((row) => row.to) },
        { name: '.conversion-table td:nth-child(4)', texts: TABLE.map((row) => row.factor) },
      ],
    },
  ],
};
