import type { NamedState, ScreenNames } from './names';

const RULES = ['包含首尾日', '不含首尾日', '纯住院天数'];

const COUNTS = [
  { admission: '2024-01-01', discharge: '2024-01-05', rule: '纯住院天数', days: '4' },
  { admission: '2024-01-01', discharge: '2024-01-05', rule: '包含首尾日', days: '5' },
  { admission: '2024-01-01', discharge: '2024-01-05', rule: '不含首尾日', days: '3' },
  // A discharge before the admission counts 0 under every rule.
  { admission: '2024-01-05', discharge: '2024-01-02', rule: '包含首尾日', days: '0' },
];

export const daysNames: ScreenNames = {
  route: '/calc/days',
  ready: '.days-calculator',
  states: [
    {
      state: 'opened',
      names: [
        { name: '.days-calculator .input-section', count: 1 },
        // Its count follows the rules for the patient record, not a scale.
        { name: '.evidence .collapsible__badge', text: '与原始标准有1处差异' },
        { name: '.input-section .input-group', count: 3 },
        { name: '.input-group .option-buttons .option-btn', texts: RULES },
        { name: '.option-btn.active', texts: ['纯住院天数'] },
        { name: '.result-section', count: 0 },
      ],
    },
    {
      state: 'one date picked',
      steps: (form) => form.field('入院日期', '2024-01-01'),
      names: [{ name: '.result-section', count: 0 }],
    },
    ...COUNTS.map(({ admission, discharge, rule, days }): NamedState => ({
      state: `${admission} to ${discharge}, ${rule}`,
      steps: async (form) => {
        await form.field('入院日期', admission);
        await form.field('出院日期', discharge);
        await form.press(rule, '计算方式');
        await form.see('医保报销通常使用"纯住院天数"计算');
      },
      names: [
        { name: '.option-btn.active', texts: [rule] },
        { name: '.days-calculator .result-section', count: 1 },
        { name: '.result-section .result-main .result-value .value', text: days },
        { name: '.result-main .result-value .unit', text: '天' },
        { name: '.result-section .result-type', text: rule },
        { name: '.result-section .result-note', text: '医保报销通常使用"纯住院天数"计算' },
        {
          name: '.result-section .result-reference',
          text: '参考：《医疗机构管理条例》及医保相关规定',
        },
      ],
    })),
  ],
};
