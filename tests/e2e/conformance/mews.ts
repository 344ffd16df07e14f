import type { NamedState, ScreenNames } from './names';
import type { Form } from '../results.fixture';

const VITALS = ['收缩压（mmHg）', '心率（次/分）', '呼吸频率（次/分）', '体温（°C）'] as const;

async function enter(form: Form, values: readonly string[]) {
  for (const [index, value] of values.entries()) await form.num(VITALS[index], value);
}

// One state per alert level, each at its lowest score.
const LEVELS = [
  {
    vitals: ['120', '80', '12', '37'],
    avpu: 'A 清醒',
    score: 0,
    riskText: '正常',
    recommendation: '继续常规监测',
  },
  {
    vitals: ['120', '80', '12', '37'],
    avpu: 'U 无反应',
    score: 3,
    riskText: '警惕',
    recommendation: '加强监测，通知医生',
  },
  {
    vitals: ['120', '80', '12', '35.95'],
    avpu: 'U 无反应',
    score: 5,
    riskText: '危险',
    recommendation: '立即评估，考虑升级护理',
  },
  {
    vitals: ['120', '101', '12', '34.9'],
    avpu: 'U 无反应',
    score: 7,
    riskText: '极度危险',
    recommendation: '紧急处理，考虑ICU',
  },
];

export const mewsNames: ScreenNames = {
  route: '/calc/mews',
  ready: '.mews-calculator',
  states: [
    {
      state: 'opened',
      names: [
        { name: '.result-section', count: 0 },
        // The levels are responses: to voice, to pain.
        {
          name: '.mews-calculator .option-btn',
          texts: ['A 清醒', 'V 对声音有反应', 'P 对疼痛有反应', 'U 无反应'],
        },
        { name: '.mews-calculator .option-btn.active', text: 'A 清醒' },
      ],
    },
    {
      state: 'three of four vital signs',
      steps: (form) => enter(form, ['120', '80', '12']),
      names: [{ name: '.result-section', count: 0 }],
    },
    ...LEVELS.map(({ vitals, avpu, score, riskText, recommendation }): NamedState => ({
      state: riskText,
      steps: async (form) => {
        await enter(form, vitals);
        await form.press(avpu, '意识状态（AVPU）');
        await form.see(riskText);
      },
      names: [
        {
          name: '.mews-calculator .result-section',
          count: 1,
          text: new RegExp(`^${score}${riskText}处理建议${recommendation}参考：MEWS - `),
        },
      ],
    })),
  ],
};
