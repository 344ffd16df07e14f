import type { NamedState, ScreenNames } from './names';

const CATEGORIES = [
  { height: '170', weight: '50', category: '偏瘦', value: '17.3' },
  { height: '170', weight: '65', category: '正常', value: '22.5' },
  { height: '170', weight: '75', category: '超重', value: '26' },
  { height: '170', weight: '90', category: '肥胖', value: '31.1' },
];

const HEIGHT_MESSAGE = '身高需在50-250cm之间';
const WEIGHT_MESSAGE = '体重需在10-300kg之间';

export const bmiNames: ScreenNames = {
  route: '/calc/bmi',
  ready: '.bmi-calculator',
  states: [
    {
      state: 'opened',
      names: [
        { name: '.bmi-calculator .input-section', count: 1 },
        { name: '.bmi-calculator .input-section .input-group', count: 2 },
        { name: '.input-group #height[placeholder="请输入身高"]' },
        { name: '.input-group #weight[placeholder="请输入体重"]' },
        { name: '.result-section', count: 0 },
        { name: '.error-text', count: 0 },
        { name: '.error', count: 0 },
      ],
    },
    ...CATEGORIES.map(({ height, weight, category, value }): NamedState => ({
      state: category,
      steps: async (form) => {
        await form.num('身高', height);
        await form.num('体重', weight);
        await form.see(category);
      },
      names: [
        { name: '.bmi-calculator .result-section', count: 1 },
        { name: '.result-section .value', text: value },
        { name: '.result-section .unit', text: 'kg/m²' },
        { name: '.bmi-category', count: 1 },
        { name: `.result-section .bmi-category.category-${category}`, text: category },
        { name: '.error-text', count: 0 },
      ],
    })),
    {
      state: 'height out of range',
      steps: async (form) => {
        await form.num('身高', '30');
        await form.num('体重', '60');
        await form.see(HEIGHT_MESSAGE);
      },
      names: [
        { name: '#height.error' },
        { name: '#weight.error', count: 0 },
        { name: '.error-text', texts: [HEIGHT_MESSAGE] },
        { name: '.result-section .value', text: '666.7' },
        { name: '.bmi-category.category-肥胖', text: '肥胖' },
      ],
    },
    {
      state: 'weight out of range',
      steps: async (form) => {
        await form.num('身高', '170');
        await form.num('体重', '400');
        await form.see(WEIGHT_MESSAGE);
      },
      names: [
        { name: '#weight.error' },
        { name: '#height.error', count: 0 },
        { name: '.error-text', texts: [WEIGHT_MESSAGE] },
        { name: '.result-section .value', text: '138.4' },
        { name: '.bmi-category.category-肥胖', text: '肥胖' },
      ],
    },
    {
      state: 'bounds accepted',
      steps: async (form) => {
        await form.num('身高', '50');
        await form.num('体重', '10');
        await form.see('肥胖');
      },
      names: [
        { name: '.error-text', count: 0 },
        { name: '.error', count: 0 },
        { name: '.result-section .value', text: '40' },
      ],
    },
    {
      state: 'height zero',
      steps: async (form) => {
        await form.num('身高', '0');
        await form.num('体重', '60');
        await form.see(HEIGHT_MESSAGE);
      },
      names: [
        { name: '#height.error' },
        { name: '.error-text', texts: [HEIGHT_MESSAGE] },
        { name: '.result-section', count: 0 },
      ],
    },
    {
      state: 'height cleared',
      steps: async (form) => {
        await form.num('身高', '30');
        await form.num('体重', '60');
        await form.see(HEIGHT_MESSAGE);
        await form.num('身高', '');
      },
      names: [
        { name: '.result-section', count: 0 },
        { name: '.error-text', count: 0 },
        { name: '.error', count: 0 },
      ],
    },
  ],
};
