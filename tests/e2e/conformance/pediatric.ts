import type { Form } from '../results.fixture';
import type { NamedState, ScreenNames } from './names';

const METHODS = ['按体重 (mg/kg)', '按体表面积 (mg/㎡)'];
const FREQUENCIES = ['每日1次', '每日2次', '每日3次', '每日4次'];
const FORMULA = '√(身高×体重÷3600)';

async function fill(form: Form, weight: string, height: string, dose?: string) {
  await form.num('体重', weight);
  await form.num('身高', height);
  if (dose !== undefined) await form.num('每日剂量', dose);
}

const DOSES = [
  {
    method: METHODS[0],
    frequency: '每日2次',
    weight: '20',
    height: '110',
    dose: '10',
    area: '0.78',
    single: '100',
    daily: '200',
    perKg: '10',
    perM2: '255.84',
  },
  {
    method: METHODS[1],
    frequency: '每日3次',
    weight: '20',
    height: '110',
    dose: '300',
    area: '0.78',
    single: '78.17',
    daily: '234.52',
    perKg: '11.73',
    perM2: '300',
  },
  // A half at the rounding digit goes up: 17.5 mg four times a day is 4.38 mg.
  {
    method: METHODS[0],
    frequency: '每日4次',
    weight: '3.5',
    height: '50',
    dose: '5',
    area: '0.22',
    single: '4.38',
    daily: '17.5',
    perKg: '5',
    perM2: '79.37',
  },
];

export const pediatricNames: ScreenNames = {
  route: '/calc/pediatric',
  ready: '.pediatric-calculator',
  states: [
    {
      state: 'opened',
      names: [
        { name: '.pediatric-calculator .input-section', count: 1 },
        { name: '.input-section .method-selector .method-btn', texts: METHODS },
        { name: '.method-btn.active', texts: [METHODS[0]] },
        { name: '.input-section .input-group', count: 4 },
        { name: '.input-section .input-row .input-group', count: 2 },
        { name: '.input-row .input-group [placeholder="精确到0.1kg"]' },
        { name: '.input-row .input-group [placeholder="身高cm"]' },
        { name: '.input-group [placeholder="输入剂量"]' },
        { name: '.input-group .frequency-options .freq-btn', texts: FREQUENCIES },
        { name: '.freq-btn.active', texts: ['每日2次'] },
        { name: '.bsa-info', count: 0 },
        { name: '.result-section', count: 0 },
      ],
    },
    {
      state: 'weight and height without a dose',
      steps: async (form) => {
        await fill(form, '20', '110');
        await form.see(FORMULA);
      },
      names: [
        { name: '.pediatric-calculator .bsa-info', text: `体表面积(BSA): 0.78 m²${FORMULA}` },
        { name: '.bsa-info .bsa-formula', text: FORMULA },
        { name: '.result-section', count: 0 },
      ],
    },
    {
      state: 'weight and dose without a height',
      steps: async (form) => {
        await form.num('体重', '20');
        await form.num('每日剂量', '10');
      },
      names: [
        { name: '.bsa-info', count: 0 },
        { name: '.result-section', count: 0 },
      ],
    },
    {
      state: 'dose 0',
      steps: async (form) => {
        await fill(form, '20', '110', '0');
        await form.see(FORMULA);
      },
      names: [
        { name: '.bsa-info', count: 1 },
        { name: '.result-section', count: 0 },
      ],
    },
    ...DOSES.map(({ method, frequency, weight, height, dose, area, ...result }): NamedState => ({
      state: `${method}, ${frequency}, ${weight} kg ${height} cm, dose ${dose}`,
      steps: async (form) => {
        await form.press(method, '剂量计算方法');
        await form.press(frequency, '每日次数');
        await fill(form, weight, height, dose);
        await form.see(`${result.daily} mg`);
      },
      names: [
        { name: '.method-btn.active', texts: [method] },
        { name: '.freq-btn.active', texts: [frequency] },
        { name: '.bsa-info', text: `体表面积(BSA): ${area} m²${FORMULA}` },
        { name: '.pediatric-calculator .result-section', count: 1 },
        { name: '.result-section .result-main .result-item', count: 2 },
        { name: '.result-main .result-item .result-label', texts: ['单次剂量', '日总剂量'] },
        {
          name: '.result-main .result-item .result-value',
          texts: [`${result.single} mg`, `${result.daily} mg`],
        },
        {
          name: '.result-section .result-secondary .result-item-sm',
          texts: [`mg/kg/日${result.perKg}`, `mg/㎡/日${result.perM2}`],
        },
        {
          name: '.result-section .result-reference',
          text: '参考：《中国国家处方集（儿童版）》',
        },
      ],
    })),
  ],
};
