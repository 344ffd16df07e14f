import type { NamedState, ScreenNames } from './names';

const CATEGORIES = [
  { height: '170', weight: '50', category: '偏瘦', value: '17.3' },
  { height: '170', weight: '65', category: '正常', value: '22.5' },
  { height: '170', weight: '75', category: '超重', value: '26' },
  { height: '170', weight: '90', category: '肥胖', value: '31.1' },
];

export const bmiNames: ScreenNames = {
  route: '/calc/bmi',
  ready: '.bmi-calculator',
  states: [
    {
      state: 'opened',
      names: [
        { name: '.bmi-calculator .input-section .input-group', count: 2 },
        { name: '#height[placeholder="请输入身高"]' },
        { name: '#weight[placeholder="请输入体重"]' },
        { name: '.result-section', count: 0 },
        { name: '.error-text', count: 0 },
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
        { name: `.result-section .bmi-category.category-${category}`, text: category },
      ],
    })),
    {
      state: 'height out of range',
      steps: async (form) => {
        await form.num('身高', '30');
        await form.num('体重', '60');
        await form.see('身高需在50-250cm之间');
      },
      names: [
        { name: '#height.error' },
        { name: '.error-text', texts: ['身高需在50-250cm之间'] },
        { name: '.result-section .value', text: '666.7' },
        { name: '.bmi-category.category-肥胖', text: '肥胖' },
      ],
    },
  ],
};
