import type { NamedState, ScreenNames } from './names';

const FACTORS = ['10滴/mL', '15滴/mL', '20滴/mL (标准输液器)', '60滴/mL (微量输液器)'];

const RATES = [
  { volume: '500', factor: '20滴/mL (标准输液器)', minutes: '240', rate: '41.7' },
  // A half at the rounding digit goes up: 1.25 shows as 1.3.
  { volume: '1', factor: '10滴/mL', minutes: '8', rate: '1.3' },
];

export const dripNames: ScreenNames = {
  route: '/calc/drip',
  ready: '.drip-calculator',
  states: [
    {
      state: 'opened',
      names: [
        { name: '.drip-calculator .input-section', count: 1 },
        { name: '.input-section .input-field', count: 1 },
        { name: '.input-field .input-field__label', text: '输液量*(mL)' },
        { name: '.input-field__label .input-field__required', text: '*' },
        { name: '.input-field__label .input-field__unit', text: '(mL)' },
        { name: '.input-field .input-field__input[placeholder="请输入输液量"]' },
        { name: '.input-field--error', count: 0 },
        { name: '.input-field__error', count: 0 },
        { name: '.input-section .input-group', count: 2 },
        { name: '.input-group .drip-factor-grid .drip-factor-btn', texts: FACTORS },
        { name: '.drip-factor-btn.active', texts: ['20滴/mL (标准输液器)'] },
        { name: '.input-group .time-input-inline .time-input[placeholder="输液时长"]' },
        { name: '.time-input-inline .time-adjust-btn', texts: ['-10', '+10'] },
        { name: '.input-group .time-display', text: '10分钟' },
        { name: '.result-section', count: 0 },
      ],
    },
    {
      state: 'volume 0',
      steps: async (form) => {
        await form.num('输液量', '0');
        await form.see('输液量需大于0');
      },
      names: [
        { name: '.input-field.input-field--error .input-field__input' },
        { name: '.input-field__error', texts: ['输液量需大于0'] },
        { name: '.result-section', count: 0 },
      ],
    },
    ...RATES.map(({ volume, factor, minutes, rate }): NamedState => ({
      state: `${volume} mL at ${factor} over ${minutes} minutes`,
      steps: async (form) => {
        await form.num('输液量', volume);
        await form.press(factor, /^滴系数/);
        await form.num('输液时长', minutes);
        await form.see(rate);
      },
      names: [
        { name: '.drip-factor-btn.active', texts: [factor] },
        { name: '.drip-calculator .result-section', count: 1 },
        { name: '.result-section .result-main', text: `${rate}滴/分钟` },
        { name: '.result-main .result-value', text: rate },
        {
          name: '.result-section .result-details .result-item',
          texts: [`总输液量${volume} mL`, `总时间${minutes} 分钟`],
        },
        { name: '.result-section .result-reference', text: '参考：临床静脉护理指南' },
        { name: '.input-field__error', count: 0 },
      ],
    })),
    {
      state: 'duration in hours',
      steps: async (form) => {
        await form.num('输液时长', '90');
        await form.see('1小时30分钟');
      },
      names: [{ name: '.time-display', text: '1小时30分钟' }],
    },
    {
      state: 'duration cleared',
      steps: async (form) => {
        await form.num('输液量', '100');
        await form.see('200');
        await form.num('输液时长', '');
        await form.see('0分钟');
      },
      names: [
        { name: '.time-display', text: '0分钟' },
        { name: '.result-section', count: 0 },
        { name: '.input-field__error', count: 0 },
      ],
    },
  ],
};
